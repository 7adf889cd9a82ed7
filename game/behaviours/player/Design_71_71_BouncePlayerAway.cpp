/*
 * Pushes a player upward when it touches the top of this actor, leaving this actor's own motion
 * alone.
 */
#include "game/behaviours/player/Design_71_71_BouncePlayerAway.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

namespace {
// Y grows downward on screen, so 270 degrees points up.
constexpr double UP = 270; // degrees
constexpr double BOUNCE = 10;
} // namespace

void Design_71_71_BouncePlayerAway::init()
{
    addCollisionListener(actor, [](const std::shared_ptr<brisane::Collision>& c) {
        // The group is looked up at each contact, so the listener captures nothing. Contacts from
        // the sides or below fail the top test and give no bounce.
        const fw::Dynamic players(getActorGroup(brisane::GameModel::PLAYER_ID));
        if (isTypeOrGroup(players, c->otherActor.get()) && c->thisFromTop)
            c->otherActor->applyImpulseInDirection(UP, BOUNCE);
    });
}

const fw::ClassInfo& Design_71_71_BouncePlayerAway::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_71_71_BouncePlayerAway").build();
    return info;
}

} // namespace scripts
