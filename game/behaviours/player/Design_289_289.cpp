/*
 * Picks the goal point and the speed floor for the inherited camera follower. A held direction
 * sets the goal and queues a delayed check that can raise the floor; with none held, the facing
 * side decides and the floor is low.
 */
#include "game/behaviours/player/Design_289_289.h"

#include <string>

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

namespace {
constexpr double AHEAD_RIGHT = 40, AHEAD_LEFT = 30;   // while a direction is held
constexpr double FACING_RIGHT = 20, FACING_LEFT = 15; // with none held
constexpr double SLOW_FLOOR = 1, FAST_FLOOR = 15;     // speed floors
constexpr double HOLD_MS = 1000;                      // held this long: the fast floor
} // namespace

void Design_289_289::aim()
{
    const double cx = _TargetActor->getXCenter(), cy = _TargetActor->getYCenter();
    // "right" is tried first and the loop returns on a hit, so it wins when both are held. With
    // the centre at 300 the goal is 340 for "right" and 270 for "left".
    for (const auto& [control, x] : {std::pair<const char*, double>{"right", cx + AHEAD_RIGHT},
                                     std::pair<const char*, double>{"left", cx - AHEAD_LEFT}}) {
        if (!isKeyDown(control)) continue;
        set(_PlayerX, x);
        set(_PlayerY, cy);
        set(_MinimumEasingSpeed, SLOW_FLOOR);
        // A check is queued on each call with the control held. The call itself lowers the floor
        // to 1, and checks that come due while the control is down put it back to 15, so they have
        // to keep coming.
        runLater(
            HOLD_MS,
            [this, control = std::string(control)] {
                if (isKeyDown(control)) set(_MinimumEasingSpeed, FAST_FLOOR);
            },
            actor);
        return;
    }
    set(_MinimumEasingSpeed, SLOW_FLOOR);
    set(_PlayerX, valueIsTrue(_TargetActor, actor_value::FacingRight) ? cx + FACING_RIGHT : cx - FACING_LEFT);
    set(_PlayerY, cy);
}

const fw::ClassInfo& Design_289_289::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_289_289");
        declareCamera(b);
        b.attribute("Camera Start On Player?", "_CameraStartOnPlayer", own<Self>(&Self::_CameraStartOnPlayer));
        return b.build();
    }();
    return info;
}

} // namespace scripts
