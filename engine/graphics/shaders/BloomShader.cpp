/*
 * Adds a glow to the picture by summing a grid of samples around each pixel, squaring the sum and
 * adding a share of it to the pixel. The constructor compiles the program and stores nine settings
 * as uniforms, which can be changed later by name through setProperty.
 */
#include "engine/graphics/shaders/BloomShader.h"

#include "framework/rt/Reflect.h"

namespace brisane {

// neighborPixelWeight is the step between samples in texture coordinates, while currPixelWeight
// scales each sample. The grid runs from -n to n-1, so the defaults 4 and 3 take 8 x 6 = 48
// samples; on a plain white area the sum is 48 * 0.25 = 12, its square 144, and the high band adds
// 144 * 0.0075 = 1.08. Fractions of the sample counts are cut off, and a count of 0 or less leaves
// the pixel as it was. Red exactly at a threshold falls in the band above it.
const char* const BloomShader::FRAGMENT = R"(varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float currPixelWeight;
uniform float neighborPixelWeight;
uniform float sampleX;
uniform float sampleY;
uniform float lowThreshold;
uniform float mediumThreshold;
uniform float lowMultiplier;
uniform float mediumMultiplier;
uniform float highMultiplier;
void main() {
    // At most 64 samples each way, so a wild setting cannot stall the frame.
    int nx = int(clamp(sampleX, -64.0, 64.0)), ny = int(clamp(sampleY, -64.0, 64.0));
    vec4 sum = vec4(0.0);
    for (int i = -ny; i < ny; ++i)
        for (int j = -nx; j < nx; ++j)
            sum += texture2D(uImage0, vTexCoord + vec2(j, i) * neighborPixelWeight) * currPixelWeight;
    vec4 o = texture2D(uImage0, vTexCoord);
    if (o.r < lowThreshold)
        gl_FragColor = sum * sum * lowMultiplier + o;
    else if (o.r < mediumThreshold)
        gl_FragColor = sum * sum * mediumMultiplier + o;
    else
        gl_FragColor = sum * sum * highMultiplier + o;
}
)";

BloomShader::BloomShader(double currPixelWeight, double neighborPixelWeight, double sampleX, double sampleY, double lowThreshold, double mediumThreshold, double lowMultiplier, double mediumMultiplier, double highMultiplier)
{
    build(FRAGMENT);
    setProperty("currPixelWeight", currPixelWeight);
    setProperty("neighborPixelWeight", neighborPixelWeight);
    setProperty("sampleX", sampleX);
    setProperty("sampleY", sampleY);
    setProperty("lowThreshold", lowThreshold);
    setProperty("mediumThreshold", mediumThreshold);
    setProperty("lowMultiplier", lowMultiplier);
    setProperty("mediumMultiplier", mediumMultiplier);
    setProperty("highMultiplier", highMultiplier);
}

const fw::ClassInfo& BloomShader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BloomShader>("com.brisane.graphics.shaders.BloomShader", &BasicShader::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // Every argument is passed explicitly, so the constructor's own defaults do not
                // apply here; these fallbacks must be kept equal to those in the header.
                return std::make_shared<BloomShader>(shaderArg(a, 0, 0.25),
                                                   shaderArg(a, 1, 0.004),
                                                   shaderArg(a, 2, 4),
                                                   shaderArg(a, 3, 3),
                                                   shaderArg(a, 4, 0.4),
                                                   shaderArg(a, 5, 0.6),
                                                   shaderArg(a, 6, 0.012),
                                                   shaderArg(a, 7, 0.009),
                                                   shaderArg(a, 8, 0.0075));
            })
            .build();
    return info;
}

} // namespace brisane
