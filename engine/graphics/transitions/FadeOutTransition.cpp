/*
 * Lays a transparent full-screen rectangle over the scene and raises its alpha until it is opaque.
 * The end of the tween sets complete but leaves the shape in place, so the screen stays covered
 * until cleanup.
 */
#include "engine/graphics/transitions/FadeOutTransition.h"

#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"

namespace brisane {

FadeOutTransition::FadeOutTransition(double duration, uint32_t color) : Transition(duration), color(color)
{
    // Both fades say "in"; nothing reads it.
    direction = IN;
}

void FadeOutTransition::start()
{
    beginRun();
    rect = std::make_shared<fw::Shape>();
    // Has to come before show and the tween: a new shape is opaque, so the colour would cover the
    // scene at once and a tween to 1 would have nothing to change.
    rect->alpha = 0;
    rect->graphics.beginFill(color & 0xFFFFFF, 1);
    rect->graphics.drawRect(0, 0, screenW(), screenH());
    show(rect);
    tweenToEnd(rect, {{"alpha", 1}});
}

void FadeOutTransition::cleanup() { hide(rect); }

const fw::ClassInfo& FadeOutTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<FadeOutTransition>("com.brisane.graphics.transitions.FadeOutTransition",
                                            &Transition::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<FadeOutTransition>(fw::detail::argAt(a, 0).toFloat(),
                                                           colorOr(fw::detail::argAt(a, 1)));
            })
            .field("color", &FadeOutTransition::color)
            .field("rect", &FadeOutTransition::rect)
            .build();
    return info;
}

} // namespace brisane
