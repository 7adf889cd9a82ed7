#pragma once
// Bubbles at jittered places of a grid grow from nothing until they cover
// their cells: in, the scene shows through them over a screen of the colour;
// out, the colour covers the scene with them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/transitions/Transition.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"

namespace fw {
class BitmapData;
class Shape;
} // namespace fw

namespace brisane {

class BubblesTransition : public Transition {
    FW_CLASS_INFO
public:
    // Any direction is accepted: with one other than IN or OUT nothing is drawn.
    BubblesTransition(const std::string& direction, double duration, int32_t numBubbles = 50,
                      uint32_t color = DEFAULT_COLOR);

    uint32_t color;
    int32_t numBubbles;                       // requested; the grid may hold fewer
    double radius = 0;                        // of every bubble now (tweened)
    double beginRadius = 0, endRadius = 0;    // set in start
    std::shared_ptr<fw::Shape> rect;          // the display object
    std::shared_ptr<fw::BitmapData> drawBitmap; // the scene
    std::vector<fw::Point> bubblePositions;   // centres, made in start
    fw::Rect bubbleRect;                      // the grid cell being placed
    int32_t screenWidth = 0, screenHeight = 0; // int(W), int(H), taken in start

    // Uniform numbers in [0, 1) for the jitter: the run time's generator,
    // not the engine's (tests replace it).
    static std::function<double()> random;

    void start() override;
    void draw(G* g) override;
    void cleanup() override;
};

} // namespace brisane
