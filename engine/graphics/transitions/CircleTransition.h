#pragma once
// Covers the screen with a colour and shows the scene through a centred
// circle that grows to cover the screen (in) or shrinks to nothing (out).

#include <memory>
#include <string>

#include "engine/graphics/transitions/Transition.h"

namespace fw {
class BitmapData;
class Shape;
} // namespace fw

namespace brisane {

class CircleTransition : public Transition {
    FW_CLASS_INFO
public:
    // Any direction is accepted: one other than IN or OUT keeps both radii 0.
    CircleTransition(const std::string& direction, double duration, uint32_t color = DEFAULT_COLOR);

    uint32_t color;
    int32_t radius = 0; // device pixels (tweened)
    int32_t beginRadius = 0, endRadius = 0;
    std::shared_ptr<fw::BitmapData> circleImg; // the scene, redrawn every frame
    std::shared_ptr<fw::Shape> s;              // the display object

    void start() override;
    void draw(G* g) override;
    void cleanup() override;
};

} // namespace brisane
