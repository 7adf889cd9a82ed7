#pragma once
// The post-process effect "BloomShader": Brightens by the square of a box sum of neighbours, scaled by the pixel's red level band.

#include "engine/graphics/shaders/BasicShader.h"

namespace brisane {

class BloomShader : public BasicShader {
    FW_CLASS_INFO
public:
    explicit BloomShader(double currPixelWeight = 0.25, double neighborPixelWeight = 0.004, double sampleX = 4, double sampleY = 3, double lowThreshold = 0.4, double mediumThreshold = 0.6, double lowMultiplier = 0.012, double mediumMultiplier = 0.009, double highMultiplier = 0.0075);

    static const char* const FRAGMENT; // the fragment source
};

} // namespace brisane
