/*
 * Stateless helpers that work on the actors handed to them. The hurt flash is a chain: flashHurt
 * tints at once and starts step 0, and each task queues the next until FLASH_STEPS have run.
 */
#include "game/behaviours/creatures/BossShared.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int HURT_TINT = 0xFFFFCC;
constexpr double FLASH_STEP = 100; // ms
constexpr int FLASH_STEPS = 5;     // cleared, tinted, cleared, tinted, cleared
constexpr double FLING_DIRECTION = 210; // degrees: up and to the left
constexpr double FLING_SPEED = 20;

void tint(const std::shared_ptr<Actor>& target)
{
    if (target) target->setFilter(fw::newArray({fw::Dynamic(Script::createTintFilter(HURT_TINT, 1))}));
}

// Even steps clear and odd steps tint, so steps 0 to 4 fire at 100 to 500 ms and the last, 4,
// clears. An even FLASH_STEPS would end on a tint.
void flashStep(std::shared_ptr<Actor> target, std::shared_ptr<Actor> owner, int step)
{
    Script::runLater(
        FLASH_STEP,
        [target, owner, step] {
            if (step % 2 == 0) {
                if (target) target->clearFilters();
            } else {
                tint(target);
            }
            if (step + 1 < FLASH_STEPS) flashStep(target, owner, step + 1);
        },
        owner);
}
} // namespace

bool isOfActorType(int typeID, const std::shared_ptr<Actor>& other)
{
    if (!other) return false;
    return Script::sameAsAny(fw::Dynamic(Script::getActorType(typeID)), fw::Dynamic(other->getType()),
                             fw::Dynamic(other->getGroup()));
}

void flashHurt(const std::shared_ptr<Actor>& target, const std::shared_ptr<Actor>& owner)
{
    tint(target);
    flashStep(target, owner, 0);
}

void killByWheel(Actor& player)
{
    // Switched off first, so that none of them replaces the animation or the velocity set below.
    for (const char* name : {behavior_name::AnimationManager, behavior_name::Jumping, behavior_name::Walking,
                             behavior_name::Ducking, behavior_name::Running})
        player.disableBehavior(name);
    player.setAnimation("Death");
    player.setVelocity(FLING_DIRECTION, FLING_SPEED);
}

} // namespace scripts
