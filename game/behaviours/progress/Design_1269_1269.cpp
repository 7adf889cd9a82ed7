/*
 * On the player's first touch, releases another actor to the right and then collects the coin
 * through the shared coin code. The taken_ flag limits both to one touch.
 */
#include "game/behaviours/progress/Design_1269_1269.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/CoinFlight.h"

namespace scripts {

namespace {
constexpr int kReleasedType = 2365;
constexpr double kReleaseOffsetX = 150;
} // namespace

void Design_1269_1269::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (taken_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        // Set before anything else, as the coin still exists while it flies off and could be
        // touched again.
        taken_ = true;
        brisane::Actor& coin = *actor;
        createRecycledActor(getActorType(kReleasedType), coin.getX(true) + kReleaseOffsetX, 0, MIDDLE);
        if (auto released = getLastCreatedActor()) {
            released->makeAlwaysSimulate(true);
            // The speed is read before collectCoin, which gives the coin a new velocity. A coin at
            // x 400 releases its actor at x 550, y 0.
            released->setYVelocity(coin.getYVelocity());
        }
        collectCoin(coin);
    });
}

const fw::ClassInfo& Design_1269_1269::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_1269_1269").attribute("Collected", BR_MEMBER(_Collected)).build();
    return info;
}

} // namespace scripts
