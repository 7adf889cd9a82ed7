/*
 * Sets up two independent endings at start, a 600 ms timer and a check on each update; whichever
 * takes effect first ends the actor.
 */
#include "game/behaviours/blocks/ActorEvents_1604.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_1604::init()
{
    runLater(600, recycleSelfOnTimer(this), actor);
    addWhenUpdatedListener(nullptr, [this] { actor->killSelfAfterLeavingScreen(); });
}

const fw::ClassInfo& ActorEvents_1604::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1604").build();
    return info;
}

} // namespace scripts
