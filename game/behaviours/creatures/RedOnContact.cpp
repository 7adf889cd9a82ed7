/*
 * Adds one collision listener that reddens the script's actor, leaving the way back to other code.
 */
#include "game/behaviours/creatures/RedOnContact.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

namespace {
constexpr int REDDENING_GROUP = 19;
}

void turnRedOnContact(brisane::ActorScript& script)
{
    // The listener holds the script by reference, so the script must outlive it.
    script.addCollisionListener(script.actor, [&script](const std::shared_ptr<brisane::Collision>& c) {
        if (fighter::touchesGroup(*c, REDDENING_GROUP)) script.actor->setAnimation("Red");
    });
}

} // namespace scripts
