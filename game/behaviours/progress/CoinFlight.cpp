#include "game/behaviours/progress/CoinFlight.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr int kPickupEffectType = 1604;
}

void createPickupEffect(brisane::Actor& coin)
{
    brisane::Script::createRecycledActor(brisane::Script::getActorType(kPickupEffectType), coin.getX(true),
                                         coin.getY(true), brisane::Script::FRONT);
}

void flyOff(brisane::Actor& coin, double direction, double speed)
{
    coin.setAnimation("Collected");
    coin.setVelocity(direction, speed);
    coin.killSelfAfterLeavingScreen();
}

} // namespace scripts
