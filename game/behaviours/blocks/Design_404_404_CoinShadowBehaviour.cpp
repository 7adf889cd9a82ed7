/*
 * Places its actor at a fixed offset from another actor at every update, so it follows without any
 * motion of its own.
 */
#include "game/behaviours/blocks/Design_404_404_CoinShadowBehaviour.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
// Added to x and subtracted from y: a coin at (100, 200) puts the shadow at (120, 180).
constexpr double kOffset = 20;
} // namespace

void Design_404_404_CoinShadowBehaviour::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Coin) return;
        // Placed outright: motion stopped, no collision on the way.
        actor->setX(_Coin->getX() + kOffset, true, true);
        actor->setY(_Coin->getY() - kOffset, true, true);
    });
}

const fw::ClassInfo& Design_404_404_CoinShadowBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_404_404_CoinShadowBehaviour").attribute("Coin", BR_MEMBER(_Coin)).build();
    return info;
}

} // namespace scripts
