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

Design_27_27_CoinPickup::Design_27_27_CoinPickup(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
}

void Design_27_27_CoinPickup::init()
{
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (taken_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        taken_ = true;
        brisane::Actor& coin = *actor;
        createPickupEffect(coin);
        progress::addTo(progress::Coin, 1);
        progress::addTo(progress::TotalCoin, 1);
        playSound(getSound(kCollectSound));
        flyOff(coin, 340, 50);
    }));
}

const fw::ClassInfo& Design_27_27_CoinPickup::staticClassInfo()
{
    using C = Design_27_27_CoinPickup;
    static const fw::ClassInfo info =
        declare<C>("scripts.Design_27_27_CoinPickup").field("_Collected", &C::_Collected).build();
    return info;
}

} // namespace scripts
