#pragma once
// Shows the scene as a mosaic of squares, each filled with the colour of the
// scene at its centre, the squares' size moving from one size to another.

#include <memory>

#include "engine/graphics/transitions/Transition.h"
#include "framework/display/Rect.h"

namespace fw {
class BitmapData;
class Shape;
} // namespace fw

namespace brisane {

class PixelizeTransition : public Transition {
    FW_CLASS_INFO
public:
    PixelizeTransition(double duration, int32_t beginPixelSize, int32_t endPixelSize);

    int32_t pixelSize;                     // side of the squares now, device pixels (tweened)
    int32_t beginPixelSize, endPixelSize;
    std::shared_ptr<fw::Shape> rect;       // the display object
    std::shared_ptr<fw::BitmapData> srcImg; // the scene, redrawn every frame
    int32_t c = 0, r = 0;                  // columns and rows of this frame's squares
    int32_t xOverflow = 0, yOverflow = 0;  // how far the squares overhang the screen
    fw::Rect pixelRect;                    // the square being drawn
    int32_t halfSize = 0;                  // from a square's corner to its sample point

    void start() override;
    void draw(G* g) override;
    void cleanup() override;
};

} // namespace brisane
