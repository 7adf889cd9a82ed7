/*
 * Sets up the contact hazard and a removal in two timed steps, all at start.
 */
#include "game/behaviours/blocks/ActorEvents_769.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

void ActorEvents_769::init()
{
    alwaysSimulate(*this);
    runLater(5000, [this] {
        actor->setAnimation("Out");
        // Started inside the first timer, so the removal comes 5000 + 2000 = 7000 ms after the
        // start.
        runLater(2000, recycleSelfOnTimer(this), actor);
    }, actor);
    killPlayerOnContact(*this);
}

const fw::ClassInfo& ActorEvents_769::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_769").build();
    return info;
}

} // namespace scripts
