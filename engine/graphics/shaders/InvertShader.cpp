#include "engine/graphics/shaders/InvertShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const char* const InvertShader::FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    gl_FragColor = vec4(vec3(1.0) - pix.rgb, pix.a);
}
)";

InvertShader::InvertShader()
{
    build(FRAGMENT);
}

const fw::ClassInfo& InvertShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<InvertShader>("com.brisane.graphics.shaders.InvertShader", &BasicShader::staticClassInfo())
            .ctor()
            .build();
    return info;
}

} // namespace brisane
