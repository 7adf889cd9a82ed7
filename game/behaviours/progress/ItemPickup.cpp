/*
 * Gives an item its reaction to the player's touch, with the picture and sound changing at once
 * and the recycling left to a timed task.
 */
#include "game/behaviours/progress/ItemPickup.h"

#include "engine/behavior/TimedTask.h"
#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

namespace {
constexpr double kRemoveDelayMs = 200;
}

void listenForItemPickup(brisane::ActorScript& itemScript, const std::shared_ptr<brisane::Sound>& sound)
{
    brisane::ActorScript* s = &itemScript;
    // The sound is captured by reference, so the caller's shared_ptr must outlive this listener.
    s->addCollisionListener(s->actor, [s, &sound](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        // Ends "Solid", so code that checks for it must run earlier.
        s->actor->setAnimation("Collected");
        brisane::Script::playSound(sound);
        brisane::Script::runLater(kRemoveDelayMs, recycleSelfOnTimer(s), s->actor);
    });
}

} // namespace scripts
