/*
 * Moves the actor between animations when set frames are reached, and gives it speed while it
 * runs.
 */
#include "game/behaviours/creatures/ActorEvents_1319.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_1319::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getAnimation() == "Talk Right" && actor->getCurrentFrame() == 15) actor->setAnimation("Idle Right");
        if (actor->getAnimation() == "Attack Right" && actor->getCurrentFrame() == 2) actor->setAnimation("Run Right");
        // Tested last and set again at each update, so the run keeps its speed of 30 to the right.
        if (actor->getAnimation() == "Run Right") actor->setXVelocity(30);
    });
}

const fw::ClassInfo& ActorEvents_1319::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1319").build();
    return info;
}

} // namespace scripts
