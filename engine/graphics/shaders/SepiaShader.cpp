/*
 * Turns the picture to sepia with a fixed colour matrix and no settings.
 */
#include "engine/graphics/shaders/SepiaShader.h"

namespace brisane {

// White gives red 1.351, green 1.203 and blue 0.937, so highlights clip in the first two.
const std::string SepiaShader::FRAGMENT = pixelFragment(
    "    gl_FragColor = vec4(dot(pix, vec4(0.393, 0.769, 0.189, 0.0)), dot(pix, vec4(0.349, 0.686, 0.168, 0.0)),\n"
    "                        dot(pix, vec4(0.272, 0.534, 0.131, 0.0)), pix.a);\n");

SepiaShader::SepiaShader() { build(FRAGMENT); }

const fw::ClassInfo& SepiaShader::staticClassInfo()
{
    static const fw::ClassInfo info = plainInfo<SepiaShader>("com.brisane.graphics.shaders.SepiaShader");
    return info;
}

} // namespace brisane
