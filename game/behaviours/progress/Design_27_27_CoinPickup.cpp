#include "game/behaviours/progress/Design_27_27_CoinPickup.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/CoinFlight.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kCollectSound = 495;
}

void Design_27_27_CoinPickup::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (taken_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        taken_ = true;
        brisane::Actor& coin = *actor;
        createPickupEffect(coin);
        progress::addTo(progress::Coin, 1);
        progress::addTo(progress::TotalCoin, 1);
        playSound(getSound(kCollectSound));
        flyOff(coin, 340, 50);
    });
}

const fw::ClassInfo& Design_27_27_CoinPickup::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_27_27_CoinPickup").attribute("Collected", BR_MEMBER(_Collected)).build();
    return info;
}

} // namespace scripts
