/*
 * Covers or uncovers the screen with evenly spaced strips that share one tweened width. The
 * constructor sets the start and end widths from the direction, start creates the shape and the
 * tween, and draw repaints the strips at the current width until cleanup hides the shape. Before
 * start, draw has nothing to paint and returns.
 */
#include "engine/graphics/transitions/BlindsTransition.h"

#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

BlindsTransition::BlindsTransition(const std::string& direction, double duration, int32_t numBlinds, uint32_t color)
    : Transition(duration), color(color), numBlinds(numBlinds)
{
    this->direction = direction;
    if (direction == IN) {
        // With a screen 800 wide and 10 blinds a slot is 80, so the width runs from 80 to 0 here
        // and from 0 to 80 for OUT; the other end keeps its initial 0.
        beginBlindWidth = slotWidth();
    } else if (direction == OUT) {
        endBlindWidth = slotWidth();
    } else {
        fw::trace(fw::Pos{"BlindsTransition", __LINE__}, "Invalid transition direction: " + direction);
        complete = true;
    }
}

void BlindsTransition::start()
{
    beginRun();
    blindRect = fw::Rect{0, 0, beginBlindWidth, screenH()};
    blindWidth = beginBlindWidth;
    rect = std::make_shared<fw::Shape>();
    if (direction.sameAs(IN)) {
        // The full cover stands in until the first draw replaces it with strips. The mask drops
        // the bits above RGB, as opacity is given apart.
        rect->graphics.beginFill(color & 0xFFFFFF, 1);
        rect->graphics.drawRect(0, 0, screenW(), screenH());
    }
    show(rect);
    // shared_from_this needs a shared_ptr to own the transition already, so this can't move to the
    // constructor.
    tweenToEnd(shared_from_this(), {{"blindWidth", endBlindWidth}});
}

void BlindsTransition::draw(G*)
{
    if (!rect) return;
    fw::Graphics& g = rect->graphics;
    g.clear();
    g.beginFill(color & 0xFFFFFF, 1);
    blindRect.x = 0;
    blindRect.width = blindWidth;
    // Keeps the right edge fixed as the strip narrows: at slot 80 and width 20 the strips cover 60
    // to 80, 140 to 160 and so on.
    if (direction.sameAs(IN)) blindRect.x = slotWidth() - blindWidth;
    for (int i = 0; i < numBlinds; ++i) {
        g.drawRect(blindRect.x, blindRect.y, blindRect.width, blindRect.height);
        blindRect.x += slotWidth();
    }
    g.endFill();
}

void BlindsTransition::cleanup() { hide(rect); }

const fw::ClassInfo& BlindsTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BlindsTransition>("com.brisane.graphics.transitions.BlindsTransition",
                                           &Transition::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                const fw::Dynamic& n = fw::detail::argAt(a, 2);
                return std::make_shared<BlindsTransition>(fw::Conv<std::string>::from(fw::detail::argAt(a, 0)),
                                                          fw::detail::argAt(a, 1).toFloat(),
                                                          n.isNull() ? 10 : n.toInt(),
                                                          colorOr(fw::detail::argAt(a, 3)));
            })
            .field("color", &BlindsTransition::color)
            .field("numBlinds", &BlindsTransition::numBlinds)
            .field("blindWidth", &BlindsTransition::blindWidth)
            .field("beginBlindWidth", &BlindsTransition::beginBlindWidth)
            .field("endBlindWidth", &BlindsTransition::endBlindWidth)
            .field("rect", &BlindsTransition::rect)
            .build();
    return info;
}

} // namespace brisane
