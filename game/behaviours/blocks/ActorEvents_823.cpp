/*
 * Anchors the actor to the screen once at start and sets nothing else on it.
 */
#include "game/behaviours/blocks/ActorEvents_823.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_823::init()
{
    actor->anchorToScreen();
}

const fw::ClassInfo& ActorEvents_823::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_823").build();
    return info;
}

} // namespace scripts
