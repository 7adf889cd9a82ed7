#pragma once
// Vertical strips of a colour, one per slot of the screen's width, that
// narrow to nothing at the right edge of their slots (in) or widen from the
// left edge until they cover them (out).

#include <memory>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "framework/display/Rect.h"

namespace fw {
class Shape;
}

namespace brisane {

class BlindsTransition : public Transition {
    FW_CLASS_INFO
public:
    // A direction other than IN or OUT is traced and gives a complete transition.
    BlindsTransition(const std::string& direction, double duration, int32_t numBlinds = 10,
                     uint32_t color = DEFAULT_COLOR);

    uint32_t color;
    int32_t numBlinds;
    double blindWidth = 0; // of every strip now (tweened)
    double beginBlindWidth = 0, endBlindWidth = 0;
    fw::Rect blindRect;              // the strip being drawn
    std::shared_ptr<fw::Shape> rect; // the display object

    void start() override;
    void draw(G* g) override;
    void cleanup() override;

private:
    double slotWidth() const { return screenW() / numBlinds; }
};

} // namespace brisane
