/*
 * Builds a sharpening post-process whose strength is a uniform, so setAmount can change it while
 * the program stays the same.
 */
#include "engine/graphics/shaders/SharpenShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

// A flat area gives a zero sum and keeps its colour. With amount 2, a pixel of 0.5 among
// neighbours of 0.45 gives a sum of 0.2 and comes out as 0.9. Alpha is forced to 1.
const char* const SharpenShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float amount;
void main() {
    float t = 1.0 / uResolution.x;
    vec4 pix = texture2D(uImage0, vTexCoord);
    vec4 sum = (pix - texture2D(uImage0, vTexCoord + vec2(t, 0.0))) + (pix - texture2D(uImage0, vTexCoord - vec2(t, 0.0)))
             + (pix - texture2D(uImage0, vTexCoord + vec2(0.0, t))) + (pix - texture2D(uImage0, vTexCoord - vec2(0.0, t)));
    gl_FragColor = vec4((pix + amount * sum).rgb, 1.0);
}
)";

SharpenShader::SharpenShader(double amount)
{
    build(FRAGMENT, {{"amount", amount}});
}

const fw::ClassInfo& SharpenShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SharpenShader>("com.brisane.graphics.shaders.SharpenShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<SharpenShader>(shaderArg(a, 0, 2));
            })
            .method("setAmount", &SharpenShader::setAmount)
            .build();
    return info;
}

} // namespace brisane
