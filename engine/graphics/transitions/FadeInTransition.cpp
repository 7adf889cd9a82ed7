/*
 * Paints one full-screen rectangle and animates only its alpha, so it needs no draw override. The
 * tween works on the shape, while its end handler marks the transition complete.
 */
#include "engine/graphics/transitions/FadeInTransition.h"

#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"

namespace brisane {

FadeInTransition::FadeInTransition(double duration, uint32_t color) : Transition(duration), color(color)
{
    direction = IN;
}

void FadeInTransition::start()
{
    beginRun();
    rect = std::make_shared<fw::Shape>();
    // The top byte is masked off and opacity is given as 1, so 0xFF000000 fills as 0x000000 and
    // transparency comes from the tween alone.
    rect->graphics.beginFill(color & 0xFFFFFF, 1);
    rect->graphics.drawRect(0, 0, screenW(), screenH());
    show(rect);
    tweenToEnd(rect, {{"alpha", 0}});
}

void FadeInTransition::cleanup() { hide(rect); }

const fw::ClassInfo& FadeInTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<FadeInTransition>("com.brisane.graphics.transitions.FadeInTransition",
                                           &Transition::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // Built by a factory so that colorOr can turn a null colour into the default.
                return std::make_shared<FadeInTransition>(fw::detail::argAt(a, 0).toFloat(),
                                                          colorOr(fw::detail::argAt(a, 1)));
            })
            .field("color", &FadeInTransition::color)
            .field("rect", &FadeInTransition::rect)
            .build();
    return info;
}

} // namespace brisane
