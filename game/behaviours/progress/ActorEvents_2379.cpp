/*
 * Attaches one shared update listener, which watches the actor's animation and stops its movement;
 * the script keeps no state of its own.
 */
#include "game/behaviours/progress/ActorEvents_2379.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/MapWalkerStop.h"

namespace scripts {

void ActorEvents_2379::init()
{
    addWhenUpdatedListener(nullptr, stopMovingOnEnterLevelAnimation(this));
}

const fw::ClassInfo& ActorEvents_2379::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2379").build();
    return info;
}

} // namespace scripts
