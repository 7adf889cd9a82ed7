/*
 * Blurs the picture along one line per pass, with the distance and direction held as uniforms that
 * the setters change while the effect runs. A blur along both axes takes two of these effects
 * chained, one with direction (1, 0) and one with (0, 1).
 */
#include "engine/graphics/shaders/BlurShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

// The nine weights add up to 1, so flat areas keep their brightness. With radius 2 on a stage 1280
// wide the stride is 2 / 1280 = 0.0015625, and the outermost sample along x lies 4 strides, or 8
// pixels, away. The direction is not normalised, so a longer vector widens the blur; radius 0
// reads the same pixel nine times.
const char* const BlurShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float radius;
uniform float dirx;
uniform float diry;
const float weights[9] = float[9](0.0162162162, 0.0540540541, 0.1216216216, 0.1945945946, 0.2270270270,
                                  0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);
void main() {
    float stride = radius / uResolution.x;
    vec4 sum = vec4(0.0);
    for (int k = -4; k <= 4; ++k)
        sum += texture2D(uImage0, vTexCoord + float(k) * stride * vec2(dirx, diry)) * weights[k + 4];
    gl_FragColor = vec4(sum.rgb, 1.0);
}
)";

BlurShader::BlurShader(double radius, double x, double y)
{
    build(FRAGMENT, {{"radius", radius}, {"dirx", x}, {"diry", y}});
}

const fw::ClassInfo& BlurShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BlurShader>("com.brisane.graphics.shaders.BlurShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<BlurShader>(shaderArg(a, 0, 2),
                                                   shaderArg(a, 1, 1),
                                                   shaderArg(a, 2, 1));
            })
            .method("setRadius", &BlurShader::setRadius)
            .method("setDirectionX", &BlurShader::setDirectionX)
            .method("setDirectionY", &BlurShader::setDirectionY)
            .build();
    return info;
}

} // namespace brisane
