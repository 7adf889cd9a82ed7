/*
 * Carries a player past a door she touches from the side, in timed steps. The contact listener
 * picks the direction and starts the passage, which pauses the engine and queues two tasks: one
 * places her beyond the door and unpauses, the other ends the transition. The caller's
 * `transitioning` flag blocks a second passage until that end. Script, flag and layout are
 * captured by reference, so they have to outlive the listener and the tasks.
 */
#include "game/behaviours/progress/SidewaysDoor.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/DoorPassage.h"

namespace scripts {

using brisane::Actor;
using brisane::ActorScript;
using brisane::Script;

namespace {

void arrive(const SidewaysDoorLayout& layout, const std::shared_ptr<Actor>& door,
            const std::shared_ptr<Actor>& walker, bool right)
{
    const double doorX = door->getX();
    // With the door at x 200 and an offset of 40, she arrives at 240 going right and at 160 going
    // left.
    walker->setX(right ? doorX + layout.offset : doorX - layout.offset);
    walker->setActorValue(actor_value::FacingRight, right);
    walker->setAnimation(right ? "Idle Right" : "Idle Left");
    if (layout.companionType >= 0)
        for (const auto& companion : liveActorsOfType(layout.companionType))
            companion->setX(doorX + (right ? layout.companionRight : layout.companionLeft));
    for (int type : layout.closedTypes)
        for (const auto& closed : liveActorsOfType(type)) closed->setAnimation("Closed");
    Script::theEngine().unpause();
}

void pass(ActorScript& script, bool& transitioning, const SidewaysDoorLayout& layout,
          const std::shared_ptr<brisane::Collision>& contact, bool right)
{
    script.set(transitioning, true);
    overlayStep(layout.overlayType, layout.overlayAnimation);
    Script::theEngine().pause();
    std::shared_ptr<Actor> door = contact->thisActor, walker = contact->otherActor;
    // This task has to run while the engine is paused, since arrive is what unpauses it.
    runResumeTask(1000, [&layout, door, walker, right] { arrive(layout, door, walker, right); }, script.actor);
    // Counted from the contact, like the 1000 ms above: a value of 1500 ends the transition about
    // 500 ms after the arrival.
    runResumeTask(right ? layout.endFromLeftMs : layout.endFromRightMs,
                  [&script, &transitioning] { script.set(transitioning, false); }, script.actor);
}

} // namespace

void startSidewaysDoor(ActorScript& script, bool& transitioning, const SidewaysDoorLayout& layout)
{
    script.addCollisionListener(script.actor, [&script, &transitioning, &layout](
                                                  std::shared_ptr<brisane::Collision> contact) {
        if (!isInGroup(contact->otherActor, PLAYER_GROUP)) return;
        if (contact->thisFromLeft && contact->otherFromRight && !transitioning)
            pass(script, transitioning, layout, contact, true);
        if (contact->otherFromLeft && contact->thisFromRight && !transitioning)
            pass(script, transitioning, layout, contact, false);
    });
    holdPauseMenusWhileTransitioning(script, layout.withItemsMenu);
}

} // namespace scripts
