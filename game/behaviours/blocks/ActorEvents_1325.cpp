/*
 * Registers one collision listener at start; contact with the player group recycles the actor, and
 * other contacts are ignored.
 */
#include "game/behaviours/blocks/ActorEvents_1325.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_1325::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        // The sparkle is made from the actor, so it comes before the recycle.
        if (actor->isOnScreen()) leaveSparkle(*actor);
        recycleActor(actor);
    });
}

const fw::ClassInfo& ActorEvents_1325::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1325").build();
    return info;
}

} // namespace scripts
