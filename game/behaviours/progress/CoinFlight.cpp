/*
 * Gives coin scripts their shared collection steps: effect, counters, sound, then flight. Nothing
 * here remembers that a coin was taken, so the caller must see to it that collectCoin runs once
 * per coin.
 */
#include "game/behaviours/progress/CoinFlight.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kPickupEffectType = 1604;
constexpr int kCollectSound = 495;
} // namespace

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

void collectCoin(brisane::Actor& coin)
{
    createPickupEffect(coin);
    progress::addTo(progress::Coin, 1);
    progress::addTo(progress::TotalCoin, 1);
    brisane::Script::playSound(brisane::Script::getSound(kCollectSound));
    // 340 degrees is 20 short of a full turn, so speed 50 gives about 47 to the right and 17 up.
    flyOff(coin, 340, 50);
}

} // namespace scripts
