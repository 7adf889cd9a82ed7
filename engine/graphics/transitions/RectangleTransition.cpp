/*
 * Paints the whole shape in the colour, then a centred rectangle filled with the live scene. The
 * constructor takes the begin and end sizes from the screen, start copies the begin size into
 * width and height and tweens both, and draw reads them. Both run linearly over the same time, so
 * the opening keeps the screen's proportions.
 */
#include "engine/graphics/transitions/RectangleTransition.h"

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

RectangleTransition::RectangleTransition(const std::string& direction, double duration, uint32_t color)
    : Transition(duration), color(color)
{
    this->direction = direction;
    if (direction == IN) {
        endWidth = int32_t(screenW());
        endHeight = int32_t(screenH());
    } else if (direction == OUT) {
        beginWidth = int32_t(screenW());
        beginHeight = int32_t(screenH());
    } else {
        // All sizes stay 0 and the transition is marked complete at once. start and draw do not
        // test that flag, so it is for the caller to look at.
        fw::trace(fw::Pos{"RectangleTransition", __LINE__}, "Invalid transition direction: " + direction);
        complete = true;
    }
}

void RectangleTransition::start()
{
    // The tween is given end values only and runs from what the fields hold, so a transition used
    // again must first go back to its begin size.
    width = beginWidth;
    height = beginHeight;
    beginRun();
    rectangleImg = newScreenBitmap();
    rect = std::make_shared<fw::Shape>();
    if (direction.sameAs(IN)) {
        rect->graphics.beginFill(color & 0xFFFFFF, 1);
        rect->graphics.drawRect(0, 0, screenW(), screenH());
    }
    show(rect);
    tweenToEnd(shared_from_this(), {{"width", endWidth}, {"height", endHeight}});
}

void RectangleTransition::draw(G*)
{
    if (!rect) return;
    const double w = screenW(), h = screenH();
    fw::Graphics& g = rect->graphics;
    g.clear();
    g.beginFill(color & 0xFFFFFF, 1);
    g.drawRect(0, 0, w, h);
    drawScene(*rectangleImg);
    g.beginBitmapFill(rectangleImg);
    // Halfway through on a 640 by 480 screen the opening is 320 by 240 with its corner at (160,
    // 120).
    g.drawRect((w - width) * 0.5, (h - height) * 0.5, width, height);
    g.endFill();
}

void RectangleTransition::cleanup() { hide(rect); }

const fw::ClassInfo& RectangleTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<RectangleTransition>("com.brisane.graphics.transitions.RectangleTransition",
                                              &Transition::staticClassInfo())
            .ctor<std::string, double, uint32_t>()
            .field("rectangleImg", &RectangleTransition::rectangleImg)
            .field("color", &RectangleTransition::color)
            .field("width", &RectangleTransition::width)
            .field("height", &RectangleTransition::height)
            .field("beginWidth", &RectangleTransition::beginWidth)
            .field("endWidth", &RectangleTransition::endWidth)
            .field("beginHeight", &RectangleTransition::beginHeight)
            .field("endHeight", &RectangleTransition::endHeight)
            .field("rect", &RectangleTransition::rect)
            .build();
    return info;
}

} // namespace brisane
