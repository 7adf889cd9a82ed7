/*
 * Chooses the picture once, at creation, and leaves the actor's removal to a shared update
 * listener.
 */
#include "game/behaviours/progress/ActorEvents_1688.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void ActorEvents_1688::init()
{
    if (progress::isTrue(progress::Checkpoint)) actor->setAnimation("Checkpoint");
    // Added with or without a checkpoint, so the actor goes either way once the game runs.
    addWhenUpdatedListener(nullptr, recycleSelfWhenUnpaused(this));
}

const fw::ClassInfo& ActorEvents_1688::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1688").build();
    return info;
}

} // namespace scripts
