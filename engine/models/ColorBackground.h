#pragma once
// A plain colour (0xAARRGGBB) filling the screen behind the scene.

#include <cstdint>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace brisane {

class ColorBackground : public Resource, public Background {
    FW_CLASS_INFO
public:
    static constexpr int32_t WHITE = -1;
    static constexpr int32_t TRANSPARENT = -2; // draws nothing

    int32_t bgColor = 0;

    // WHITE is stored as 0xFFFFFF.
    explicit ColorBackground(int32_t bgColor)
        : Resource(0, "Color Background", -1), bgColor(bgColor == WHITE ? 0xFFFFFF : bgColor)
    {
    }

    // Fills (0, 0, w, h) of g with the colour; TRANSPARENT leaves g as it is.
    void draw(fw::Graphics* g, int x, int y, int w, int h) override;
};

} // namespace brisane
