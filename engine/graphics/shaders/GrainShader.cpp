/*
 * Lays moving film grain over the picture, weaker or stronger according to the brightness beneath
 * it. The constructor stores the settings as uniforms, and the movement comes from uTime, which
 * PostProcess advances on each pass; a time scale of 0 therefore freezes the grain.
 */
#include "engine/graphics/shaders/GrainShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const char* const GrainShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float uTime;
uniform float grainamount;
uniform float colored;
uniform float coloramount;
uniform float grainsize;
uniform float lumamount;
vec4 rnm(vec2 t) {
    float n = sin(dot(t + vec2(uTime, uTime), vec2(12.9898, 78.233))) * 43758.5453;
    return vec4(fract(n), fract(n * 1.2154), fract(n * 1.3453), fract(n * 1.3647)) * 2.0 - 1.0;
}
float fade(float t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
float pnoise3D(vec3 p) {
    const float unit = 1.0 / 256.0;
    const float halfUnit = 0.5 / 256.0;
    vec3 q = unit * floor(p) + halfUnit;
    vec3 f = fract(p);
    float n[8];
    for (int c = 0; c < 4; ++c) {
        vec2 xy = vec2(float(c / 2), float(c - c / 2 * 2));
        float perm = rnm(q.xy + xy * unit).a;
        n[c * 2] = dot(rnm(vec2(perm, q.z)).rgb * 4.0 - 1.0, f - vec3(xy, 0.0));
        n[c * 2 + 1] = dot(rnm(vec2(perm, q.z + unit)).rgb * 4.0 - 1.0, f - vec3(xy, 1.0));
    }
    // n holds (x, y, z) = 000, 001, 010, 011, 100, 101, 110, 111.
    vec4 nx = mix(vec4(n[0], n[1], n[2], n[3]), vec4(n[4], n[5], n[6], n[7]), fade(f.x));
    vec2 nxy = mix(nx.xy, nx.zw, fade(f.y));
    return mix(nxy.x, nxy.y, fade(f.z));
}
vec2 coordRot(vec2 t, float a) {
    float ratio = uResolution.x / uResolution.y;
    float x = (t.x * 2.0 - 1.0) * ratio, y = t.y * 2.0 - 1.0;
    float rx = x * cos(a) - y * sin(a), ry = y * cos(a) + x * sin(a);
    return vec2(rx / ratio * 0.5 + 0.5, ry * 0.5 + 0.5);
}
void main() {
    vec2 s = vec2(uResolution.x / grainsize, uResolution.y / grainsize);
    vec3 noise = vec3(pnoise3D(vec3(coordRot(vTexCoord, uTime + 1.425) * s, 0.0)));
    if (colored == 1.0) {
        noise.g = mix(noise.r, pnoise3D(vec3(coordRot(vTexCoord, uTime + 3.892) * s, 1.0)), coloramount);
        noise.b = mix(noise.r, pnoise3D(vec3(coordRot(vTexCoord, uTime + 5.835) * s, 2.0)), coloramount);
    }
    vec3 col = texture2D(uImage0, vTexCoord).rgb;
    float luminance = mix(0.0, dot(col, vec3(0.299, 0.587, 0.114)), lumamount);
    float lum = smoothstep(0.2, 0.0, luminance) + luminance;
    noise = mix(noise, vec3(0.0), pow(lum, 4.0));
    gl_FragColor = vec4(col + noise * grainamount, 1.0);
}
)";

// The shader tests colored for exactly 1.0, so the flag is sent as 1 or 0 and any other value
// would leave the grain in one tone.
GrainShader::GrainShader(double grainAmount, bool colored, double colorAmount, double grainSize, double luminance)
{
    build(FRAGMENT, {{"grainamount", grainAmount},
                      {"coloramount", colorAmount},
                      {"grainsize", grainSize},
                      {"lumamount", luminance},
                      {"colored", colored ? 1.0 : 0.0}});
}

const fw::ClassInfo& GrainShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<GrainShader>("com.brisane.graphics.shaders.GrainShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // The flag is read by hand because shaderArg yields numbers only; a missing or
                // null one means single-tone grain. The fallbacks repeat the header's defaults and
                // must change with them.
                return std::make_shared<GrainShader>(shaderArg(a, 0, 0.05),
                                                   a.size() > 1 && !a[1].isNull() ? a[1].toBool() : false,
                                                   shaderArg(a, 2, 0.6),
                                                   shaderArg(a, 3, 1.6),
                                                   shaderArg(a, 4, 1));
            })
            .method("enableColor", &GrainShader::enableColor)
            .method("disableColor", &GrainShader::disableColor)
            .method("setGrainAmount", &GrainShader::setGrainAmount)
            .method("setColorAmount", &GrainShader::setColorAmount)
            .method("setGrainSize", &GrainShader::setGrainSize)
            .method("setLuminance", &GrainShader::setLuminance)
            .build();
    return info;
}

} // namespace brisane
