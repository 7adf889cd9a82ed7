/*
 * Shared building blocks for hazards: a match of an actor against a type or group, the player's
 * death pose, and two functions that register listeners on a script's actor. The contact handler
 * joins the first two, so its match must succeed before the other actor is dereferenced.
 */
#include "game/behaviours/player/ContactHazards.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

namespace {
constexpr double FLING_DIRECTION = 210; // degrees: left and up on screen
constexpr double FLING_SPEED = 20;
const char* const MOVEMENT[] = {behavior_name::AnimationManager, behavior_name::Jumping, behavior_name::Walking,
                               behavior_name::Running,          behavior_name::Ducking, behavior_name::Falling};
} // namespace

bool isTypeOrGroup(const fw::Dynamic& typeOrGroup, brisane::Actor* other)
{
    if (!other) return false;
    // Comparing both lets callers pass either a type or a group.
    return brisane::Script::sameAsAny(typeOrGroup, fw::Dynamic(other->getType()), fw::Dynamic(other->getGroup()));
}

void putInDeathPose(brisane::Actor& player, bool camera)
{
    player.setAnimation("Death");
    // Speed 20 at 210 degrees is about -17.3 across and -10 vertically, which is upward on screen.
    player.setVelocity(FLING_DIRECTION, FLING_SPEED);
    if (camera) player.disableBehavior(behavior_name::CameraFollowPlayer);
    // Nothing here switches these behaviours back on.
    for (const char* name : MOVEMENT) player.disableBehavior(name);
    player.setAnimation("Death");
}

void killPlayerOnContact(brisane::ActorScript& script)
{
    // The script is captured by reference and must outlive the listener.
    script.addCollisionListener(script.actor, [&script](const std::shared_ptr<brisane::Collision>& c) {
        const fw::Dynamic players(brisane::Script::getActorGroup(brisane::GameModel::PLAYER_ID));
        if (isTypeOrGroup(players, c->otherActor.get()) && script.actor->isOnScreen()) putInDeathPose(*c->otherActor);
    });
}

void simulateUntilOffScreen(brisane::ActorScript& script)
{
    // Both calls are repeated on every update, not made once at the start.
    script.addWhenUpdatedListener(nullptr, [&script] {
        script.actor->makeAlwaysSimulate(true);
        script.actor->killSelfAfterLeavingScreen();
    });
}

} // namespace scripts
