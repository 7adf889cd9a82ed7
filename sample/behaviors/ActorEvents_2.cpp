/*
 * Chooses the actor's animation on every update from its sideways speed, through a listener that
 * init() adds; vertical movement alone keeps the idle one.
 */
#include "sample/behaviors/ActorEvents_2.h"

#include <cmath>

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_2::init()
{
    if (!actor) return;
    addWhenUpdatedListener(nullptr, [this] {
        const bool moving = std::abs(actor->getXVelocity()) > 0.01;
        const std::string want = moving ? "Walk" : idle;
        // Sets the animation only when the name differs, not on every update.
        if (actor->getAnimation() != want) actor->setAnimation(want);
    });
}

const fw::ClassInfo& ActorEvents_2::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_2").attribute("Idle", BR_MEMBER(idle)).build();
    return info;
}

} // namespace scripts
