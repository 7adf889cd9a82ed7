#pragma once
// Covers the screen with a colour and shows the scene through a centred
// rectangle that grows from nothing (in) or shrinks to nothing (out).

#include <memory>
#include <string>

#include "engine/graphics/transitions/Transition.h"

namespace fw {
class BitmapData;
class Shape;
} // namespace fw

namespace brisane {

class RectangleTransition : public Transition {
    FW_CLASS_INFO
public:
    // A direction other than IN or OUT is traced and gives a complete transition.
    RectangleTransition(const std::string& direction, double duration, uint32_t color = DEFAULT_COLOR);

    std::shared_ptr<fw::BitmapData> rectangleImg; // the scene, redrawn every frame
    uint32_t color;
    int32_t width = 0, height = 0; // the opening now, device pixels (tweened)
    int32_t beginWidth = 0, endWidth = 0, beginHeight = 0, endHeight = 0;
    std::shared_ptr<fw::Shape> rect; // the display object

    void start() override;
    void draw(G* g) override;
    void cleanup() override;
};

} // namespace brisane
