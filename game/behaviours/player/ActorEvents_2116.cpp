/*
 * Sets up a hazard from two shared parts. Being simulated off screen does not make it deadly
 * there, since the contact handler tests isOnScreen().
 */
#include "game/behaviours/player/ActorEvents_2116.h"

#include "engine/models/Actor.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

void ActorEvents_2116::init()
{
    actor->makeAlwaysSimulate(true);
    killPlayerOnContact(*this);
}

const fw::ClassInfo& ActorEvents_2116::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2116").build();
    return info;
}

} // namespace scripts
