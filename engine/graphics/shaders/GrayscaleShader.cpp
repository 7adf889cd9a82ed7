#include "engine/graphics/shaders/GrayscaleShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const char* const GrayscaleShader::FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
    vec4 pix = texture2D(uImage0, vTexCoord);
    float gray = dot(pix.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, 1.0);
}
)";

GrayscaleShader::GrayscaleShader()
{
    build(FRAGMENT);
}

const fw::ClassInfo& GrayscaleShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<GrayscaleShader>("com.brisane.graphics.shaders.GrayscaleShader", &BasicShader::staticClassInfo())
            .ctor()
            .build();
    return info;
}

} // namespace brisane
