/*
 * Replaces each colour by its weighted brightness; the weights add up to 1, so white stays white
 * and black stays black.
 */
#include "engine/graphics/shaders/GrayscaleShader.h"

namespace brisane {

const std::string GrayscaleShader::FRAGMENT = pixelFragment(
    "    float gray = dot(pix.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(gray, gray, gray, 1.0);\n");

GrayscaleShader::GrayscaleShader() { build(FRAGMENT); }

const fw::ClassInfo& GrayscaleShader::staticClassInfo()
{
    static const fw::ClassInfo info = plainInfo<GrayscaleShader>("com.brisane.graphics.shaders.GrayscaleShader");
    return info;
}

} // namespace brisane
