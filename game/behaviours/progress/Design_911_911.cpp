/*
 * Costs a coin instead of giving one: a touch lowers the toucher's coin count, plays the loss
 * sound and sends the actor off. One listener serves the player group, the other group 16 with its
 * own counter. They share taken_, so whichever reacts first is the only one to react.
 */
#include "game/behaviours/progress/Design_911_911.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/CoinFlight.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kLossSound = 494;
constexpr int kSecondPlayerGroup = 16;
} // namespace

void Design_911_911::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (taken_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        taken_ = true;
        brisane::Actor& coin = *actor;
        createPickupEffect(coin);
        const fw::Dynamic coins = getGameAttribute(progress::Coin);
        // The count ends at zero at the lowest: 3 becomes 2, while 0.5 or a value that is not a
        // number becomes 0.
        if (coins.isNumber() && coins.asFloat() >= 1) progress::addTo(progress::Coin, -1);
        else setGameAttribute(progress::Coin, 0);
        playSound(getSound(kLossSound));
        flyOff(coin, 210, 75);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (taken_ || !isInGroup(event->otherActor, kSecondPlayerGroup)) return;
        taken_ = true;
        progress::addTo(progress::Player2Coin, -1);
        playSound(getSound(kLossSound));
        flyOff(*actor, 340, 50);
    });
}

const fw::ClassInfo& Design_911_911::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_911_911").attribute("Collected", BR_MEMBER(_Collected)).build();
    return info;
}

} // namespace scripts
