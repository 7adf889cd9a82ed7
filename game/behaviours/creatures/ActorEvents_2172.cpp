/*
 * Bobs the floater with two one-second timers set half a second apart: downward pushes at 1 s and
 * 2 s, upward ones at 1.5 s and 2.5 s.
 */
#include "game/behaviours/creatures/ActorEvents_2172.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr const char* kFloat = "Float Left";
constexpr double kBobMs = 1000, kRiseStartMs = 500, kBobSpeed = 0.5;
} // namespace

void ActorEvents_2172::init()
{
    // Down at each second, up at each half second after it.
    runPeriodically(
        kBobMs,
        [this] {
            if (wrapperEnabled() && actor->getAnimation() == kFloat) actor->setYVelocity(kBobSpeed);
        },
        actor);
    runLater(
        kRiseStartMs,
        [this] {
            // The animation is tested once here, to decide whether the upward series starts; the
            // downward series tests it at each tick.
            if (!wrapperEnabled() || actor->getAnimation() != kFloat) return;
            runPeriodically(kBobMs, [this] { actor->setYVelocity(-kBobSpeed); }, actor);
        },
        actor);
}

const fw::ClassInfo& ActorEvents_2172::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2172").build();
    return info;
}

} // namespace scripts
