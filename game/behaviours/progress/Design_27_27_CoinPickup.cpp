/*
 * Turns the player's first touch into one call of collectCoin, which does the counting and the
 * flight.
 */
#include "game/behaviours/progress/Design_27_27_CoinPickup.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/CoinFlight.h"

namespace scripts {

void Design_27_27_CoinPickup::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (taken_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        // Set before collectCoin, so that a contact reported while the coin is still flying off
        // finds it taken and returns.
        taken_ = true;
        collectCoin(*actor);
    });
}

const fw::ClassInfo& Design_27_27_CoinPickup::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_27_27_CoinPickup").attribute("Collected", BR_MEMBER(_Collected)).build();
    return info;
}

} // namespace scripts
