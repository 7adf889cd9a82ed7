/*
 * Combines two facts, the checkpoint flag and the level's "Map" entry, into one of four pictures
 * at creation, then waits for the game to run again to remove itself.
 */
#include "game/behaviours/progress/ActorEvents_791.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void ActorEvents_791::init()
{
    const fw::Dynamic checkpoint = getGameAttribute(progress::Checkpoint);
    // A checkpoint attribute that is not a boolean leaves the picture unchanged, but the removal
    // below is still set up.
    if (checkpoint.isBool()) {
        const bool map = progress::listHas(progress::LevelSpecificList, "Map");
        if (checkpoint.asBool()) actor->setAnimation(map ? "Checkpoint MAP" : "Checkpoint");
        else actor->setAnimation(map ? "Regular MAP" : "Regular");
    }
    addWhenUpdatedListener(nullptr, recycleSelfWhenUnpaused(this));
}

const fw::ClassInfo& ActorEvents_791::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_791").build();
    return info;
}

} // namespace scripts
