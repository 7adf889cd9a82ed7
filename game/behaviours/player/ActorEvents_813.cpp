#include "game/behaviours/player/ActorEvents_813.h"

#include "engine/models/Actor.h"
#include "game/behaviours/player/Autorun.h"

namespace scripts {

namespace {
constexpr double BOB_PERIOD = 2000; // ms
constexpr double BOB_HALF = 1000;   // ms
constexpr double BOB_SPEED = 0.5;
} // namespace

void ActorEvents_813::init()
{
    runPeriodically(
        BOB_PERIOD,
        // A repeating task is not guarded by itself: the sign stops bobbing
        // while the script is off (the pending half still runs).
        guard([this] {
            actor->setYVelocity(BOB_SPEED);
            runLater(BOB_HALF, [this] { actor->setYVelocity(-BOB_SPEED); }, actor);
        }),
        actor);
    addWhenDrawingListener(nullptr, [this] { actor->setAnimation(autorunOn() ? "No Run" : "Run"); });
}

const fw::ClassInfo& ActorEvents_813::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_813").build();
    return info;
}

} // namespace scripts
