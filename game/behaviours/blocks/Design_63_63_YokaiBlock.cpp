/*
 * Shows whether the block can be broken and runs its break. While _Stable is true, an update
 * listener switches the look with the coin count. A touch by a player with enough coins sets
 * _Stable to false, which stops that listener for good, and nested timers then take the block from
 * shrinking through its second animation to flying away.
 */
#include "game/behaviours/blocks/Design_63_63_YokaiBlock.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kSecondPlayerGroup = 16;
constexpr int kBreakSound = 496, kFlySound = 497;
constexpr int kHitodamaMs = 1000, kFlightMs = 500;
constexpr double kFlightSpeed = -50;
constexpr double kWaryAlpha = 0.8, kFadeSeconds = 1;
} // namespace

void Design_63_63_YokaiBlock::init()
{
    actor->makeAlwaysSimulate(true);
    set(_Stable, true);
    // Each player group is matched with its own coin count, but both use the same _BlockValue.
    // With a value of 10, 12 coins for player one and 3 for player two, only player one breaks the
    // block.
    breakWhenTouchedBy(PLAYER_GROUP, progress::Coin);
    breakWhenTouchedBy(kSecondPlayerGroup, progress::Player2Coin);
    addWhenUpdatedListener(nullptr, [this] {
        // The look follows player one's count alone. The _Stable test matters after a break:
        // without it the next update would put "Unstable" or "Solid" over the shrinking animation.
        if (coinsReach(progress::Coin, _BlockValue) && _Stable) {
            actor->fadeTo(kWaryAlpha, kFadeSeconds);
            actor->setAnimation("Unstable");
        }
        // Coins can also drop again, so the block goes back to full opacity and its solid look.
        if (coinsBelow(progress::Coin, _BlockValue) && _Stable) {
            actor->fadeTo(1, kFadeSeconds);
            actor->setAnimation("Solid");
        }
    });
}

void Design_63_63_YokaiBlock::breakWhenTouchedBy(int group, const char* coins)
{
    addCollisionListener(actor, [this, group, coins](std::shared_ptr<brisane::Collision> event) {
        // Unlike the wood block, contact from any side is enough.
        if (!isInGroup(event->otherActor, group) || !coinsReach(coins, _BlockValue)) return;
        set(_Stable, false);
        actor->makeAlwaysSimulate(true);
        // Only a player on top is sent downwards; one touching the side or the underside keeps its
        // speed.
        if (event->thisFromTop) event->otherActor->setYVelocity(10);
        actor->setAnimation(_Shrink);
        playSound(getSound(kBreakSound));
        // The second timer starts inside the first, so the flight begins 1000 + 500 = 1500 ms
        // after the touch.
        runLater(kHitodamaMs, [this] {
            actor->setAnimation(_Hitodama);
            runLater(kFlightMs, [this] {
                // Negative y velocity sends the block upwards. It is not recycled here but lasts
                // until it has left the screen.
                actor->setYVelocity(kFlightSpeed);
                actor->killSelfAfterLeavingScreen();
                // A block that breaks out of view still flies off, but silently.
                if (actor->isOnScreen()) playSound(getSound(kFlySound));
            }, actor);
        }, actor);
    });
}

const fw::ClassInfo& Design_63_63_YokaiBlock::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_63_63_YokaiBlock")
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Shrink", BR_MEMBER(_Shrink))
                                          .attribute("Hitodama", BR_MEMBER(_Hitodama))
                                          .attribute("Block X Position", BR_MEMBER(_BlockXPosition))
                                          .attribute("Block Y Position", BR_MEMBER(_BlockYPosition))
                                          .attribute("Unstable", BR_MEMBER(_Unstable))
                                          .attribute("Stable?", BR_MEMBER(_Stable))
                                          .build();
    return info;
}

} // namespace scripts
