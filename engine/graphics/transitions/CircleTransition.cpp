/*
 * Keeps a screen-sized sheet of colour with a round opening onto the live scene and rebuilds it on
 * every draw. The constructor turns the direction into a begin and an end radius, start shows the
 * shape and tweens radius from one to the other, and draw renders the scene into circleImg and
 * fills the circle with it. The shape stays up after the tween until cleanup removes it.
 */
#include "engine/graphics/transitions/CircleTransition.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"

namespace brisane {

CircleTransition::CircleTransition(const std::string& direction, double duration, uint32_t color)
    : Transition(duration), color(color)
{
    this->direction = direction;
    // Half the screen's diagonal, rounded up: the circle then covers the screen.
    const auto d = int32_t(std::ceil(std::hypot(Engine::screenWidthHalf * Engine::SCALE,
                                                Engine::screenHeightHalf * Engine::SCALE)));
    // On a 640 by 480 screen at scale 1 the halves are 320 and 240, so d is 400 and the circle
    // just reaches the corners. The radius not set here stays 0.
    if (direction == IN) {
        endRadius = d;
    } else if (direction == OUT) {
        beginRadius = d;
    }
}

void CircleTransition::start()
{
    beginRun();
    s = std::make_shared<fw::Shape>();
    circleImg = newScreenBitmap();
    radius = beginRadius;
    // Going in, the colour has to hide the scene even before the first draw; going out, the empty
    // shape leaves the scene in view.
    if (direction.sameAs(IN)) {
        s->graphics.beginFill(color & 0xFFFFFF, 1);
        s->graphics.drawRect(0, 0, screenW(), screenH());
    }
    show(s);
    tweenToEnd(shared_from_this(), {{"radius", endRadius}});
}

void CircleTransition::draw(G*)
{
    // Before start there is no circleImg to draw into either, so this one test covers both.
    if (!s) return;
    fw::Graphics& g = s->graphics;
    g.clear();
    g.beginFill(color & 0xFFFFFF, 1);
    g.drawRect(0, 0, screenW(), screenH());
    drawScene(*circleImg);
    g.beginBitmapFill(circleImg);
    g.drawCircle(Engine::screenWidthHalf * Engine::SCALE, Engine::screenHeightHalf * Engine::SCALE, radius);
    g.endFill();
}

void CircleTransition::cleanup() { hide(s); }

const fw::ClassInfo& CircleTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<CircleTransition>("com.brisane.graphics.transitions.CircleTransition",
                                           &Transition::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                return std::make_shared<CircleTransition>(fw::Conv<std::string>::from(fw::detail::argAt(a, 0)),
                                                          fw::detail::argAt(a, 1).toFloat(),
                                                          colorOr(fw::detail::argAt(a, 2)));
            })
            .field("color", &CircleTransition::color)
            .field("radius", &CircleTransition::radius)
            .field("beginRadius", &CircleTransition::beginRadius)
            .field("endRadius", &CircleTransition::endRadius)
            .field("circleImg", &CircleTransition::circleImg)
            .field("s", &CircleTransition::s)
            .build();
    return info;
}

} // namespace brisane
