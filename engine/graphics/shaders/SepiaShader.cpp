#include "engine/graphics/shaders/SepiaShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const char* const SepiaShader::FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(dot(pix, vec4(0.393, 0.769, 0.189, 0.0)), dot(pix, vec4(0.349, 0.686, 0.168, 0.0)),
                        dot(pix, vec4(0.272, 0.534, 0.131, 0.0)), pix.a);
}
)";

SepiaShader::SepiaShader()
{
    build(FRAGMENT);
}

const fw::ClassInfo& SepiaShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SepiaShader>("com.brisane.graphics.shaders.SepiaShader", &BasicShader::staticClassInfo())
            .ctor()
            .build();
    return info;
}

} // namespace brisane
