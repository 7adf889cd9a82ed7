/*
 * Blends the picture towards one colour, kept as three channel uniforms plus a strength. The
 * constructor builds the program and then goes through the same setters that later changes use.
 */
#include "engine/graphics/shaders/TintShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const char* const TintShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float amount;
uniform float red;
uniform float green;
uniform float blue;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(mix(pix.rgb, vec3(red, green, blue), amount), 1.0);
}
)";

TintShader::TintShader(int color, double amount)
{
    // The program has to come first, as a post-process stores values just for uniforms its program
    // declares.
    build(FRAGMENT);
    setColor(color);
    setAmount(amount);
}

void TintShader::setAmount(double value)
{
    setProperty("amount", value);
}

void TintShader::setColor(int color)
{
    // Each byte is scaled to 0..1: 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0. Bits
    // above the low 24 are ignored.
    setProperty("red", ((color >> 16) & 0xFF) / 255.0);
    setProperty("green", ((color >> 8) & 0xFF) / 255.0);
    setProperty("blue", (color & 0xFF) / 255.0);
}

const fw::ClassInfo& TintShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TintShader>("com.brisane.graphics.shaders.TintShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // A missing colour becomes 0, which is black.
                return std::make_shared<TintShader>(a.size() > 0 ? a[0].toInt() : 0,
                                                   shaderArg(a, 1, 1));
            })
            .method("setAmount", &TintShader::setAmount)
            .method("setColor", &TintShader::setColor)
            .build();
    return info;
}

} // namespace brisane
