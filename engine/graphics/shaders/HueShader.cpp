/*
 * Rotates the colour part of each pixel by an angle, leaving its strength alone. The shader works
 * in radians only, so the constructor and setHue convert degrees before storing the uniform.
 */
#include "engine/graphics/shaders/HueShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
constexpr double kPi = 3.14159265358979323846;
} // namespace

// The two colour components are treated as a vector: its length is chroma and its direction the
// hue, to which the setting is added. atan(0, 0) is undefined in GLSL, so a chroma of 0 takes
// angle 0 instead.
const char* const HueShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float hue;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    mat3 toYIQ = mat3(0.299, 0.587, 0.114, 0.595716, -0.274453, -0.321263, 0.211456, -0.522591, 0.311135);
    mat3 toRGB = mat3(1.0, 0.9563, 0.6210, 1.0, -0.2721, -0.6474, 1.0, -1.1070, 1.7046);
    vec3 yiq = toYIQ * pix.rgb;
    float chroma = sqrt(yiq.b * yiq.b + yiq.g * yiq.g);
    float angle = (chroma > 0.0 ? atan(yiq.b, yiq.g) : 0.0) + hue;
    gl_FragColor = vec4(toRGB * vec3(yiq.r, chroma * cos(angle), chroma * sin(angle)), 1.0);
}
)";

HueShader::HueShader(double hue, bool inDegrees)
{
    build(FRAGMENT);
    // The angle is already in radians by now, so false stops setHue from converting it twice; 90
    // degrees arrives as about 1.5708.
    setHue(inDegrees ? hue * kPi / 180 : hue, false);
}

void HueShader::setHue(double hue, bool inDegrees)
{
    setProperty("hue", inDegrees ? hue * kPi / 180 : hue);
}

const fw::ClassInfo& HueShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<HueShader>("com.brisane.graphics.shaders.HueShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<HueShader>(shaderArg(a, 0, 0),
                                                   a.size() > 1 && !a[1].isNull() ? a[1].toBool() : true);
            })
            .rawMethod("setHue",
                       [](HueShader& s, std::span<const fw::Dynamic> a) {
                           // An omitted or null flag means degrees, as in the C++ default.
                           s.setHue(shaderArg(a, 0, 0), a.size() > 1 && !a[1].isNull() ? a[1].toBool() : true);
                           return fw::Dynamic();
                       })
            .build();
    return info;
}

} // namespace brisane
