#pragma once
// The base of every scene layer: a sprite under the engine's `master` with
// the layer's identity, name, drawing order and scroll factors. A layer's
// opacity lives in its display alpha; the `opacity` field is only reachable
// by name (0 unless written). The engine calls `updatePosition` on every
// layer once per step with the camera's scroll offset; this base layer does
// not move. The engine makes a plain RegularLayer as the default actor
// container of a scene without tile layers.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/display/BlendMode.h"
#include "framework/display/Sprite.h"

namespace brisane {

class RegularLayer : public fw::Sprite {
    FW_CLASS_INFO
public:
    int32_t ID = 0;             // key of the engine's layer and actor-container tables
    std::string layerName;      // the name scripts look the layer up by
    int32_t order = 0;          // drawing position, 0 at the back
    double scrollFactorX = 0;   // share of the camera's scroll followed: 1 with the scene, 0 fixed
    double scrollFactorY = 0;
    double opacity = 0;

    // `opacity` (0 to 1) becomes the sprite's alpha; the blend mode (none
    // allowed) is for the derived layers.
    RegularLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
                 double opacity, std::optional<fw::BlendMode> blendMode);

    // Follows the camera's scroll offset (x, y), screen pixels, zero or negative.
    virtual void updatePosition(double x, double y, double elapsed);
};

} // namespace brisane
