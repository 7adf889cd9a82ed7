/*
 * Builds a post-process that blackens alternate horizontal bands, with the band height sent as a
 * uniform so it can change while the program stays the same.
 */
#include "engine/graphics/shaders/ScanlineShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

// Rows are divided by scale and rounded down to a band number, and even bands turn black. At scale
// 2, rows 0 and 1 fall in band 0 and are black, rows 2 and 3 in band 1 and keep the picture.
const char* const ScanlineShader::FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float scale;
void main() {
    if (mod(floor(vTexCoord.y * uResolution.y / scale), 2.0) == 0.0)
        gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
    else
        gl_FragColor = texture2D(uImage0, vTexCoord);
}
)";

ScanlineShader::ScanlineShader(double scale)
{
    build(FRAGMENT, {{"scale", scale}});
}

const fw::ClassInfo& ScanlineShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ScanlineShader>("com.brisane.graphics.shaders.ScanlineShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<ScanlineShader>(shaderArg(a, 0, 1));
            })
            .method("setScale", &ScanlineShader::setScale)
            .build();
    return info;
}

} // namespace brisane
