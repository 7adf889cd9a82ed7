#pragma once
// A vertical two-colour gradient filling the screen behind the scene.

#include <cstdint>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace brisane {

class GradientBackground : public Resource, public Background {
    FW_CLASS_INFO
public:
    int32_t topColor = 0;
    int32_t bottomColor = 0;

    GradientBackground(int32_t topColor, int32_t bottomColor)
        : Resource(0, "Gradient Background", -1), topColor(topColor), bottomColor(bottomColor)
    {
    }

    // Fills (0, 0, w, h) of g with the gradient, top colour at the top.
    void draw(fw::Graphics* g, int x, int y, int w, int h) override;
};

} // namespace brisane
