/*
 * Subtracts each colour channel from 1, so 0.2 becomes 0.8 and applying the effect twice restores
 * the picture.
 */
#include "engine/graphics/shaders/InvertShader.h"

namespace brisane {

const std::string InvertShader::FRAGMENT = pixelFragment(
    "    gl_FragColor = vec4(vec3(1.0) - pix.rgb, pix.a);\n");

InvertShader::InvertShader() { build(FRAGMENT); }

const fw::ClassInfo& InvertShader::staticClassInfo()
{
    static const fw::ClassInfo info = plainInfo<InvertShader>("com.brisane.graphics.shaders.InvertShader");
    return info;
}

} // namespace brisane
