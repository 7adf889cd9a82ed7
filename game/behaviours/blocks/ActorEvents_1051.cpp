/*
 * Checks the actor's animation frame at every update and acts on frame 4 alone; on other frames
 * the listener returns at once, leaving the actor and the engine's pause untouched.
 */
#include "game/behaviours/blocks/ActorEvents_1051.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_1051::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getCurrentFrame() != 4) return;
        recycleActor(actor);
        theEngine().unpause();
    });
}

const fw::ClassInfo& ActorEvents_1051::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1051").build();
    return info;
}

} // namespace scripts
