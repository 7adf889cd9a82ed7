/*
 * Compares a coin attribute with a limit and pushes a block's last lander down, keeping no state
 * between calls.
 */
#include "game/behaviours/blocks/CoinLimit.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"

namespace scripts {

bool coinsReach(const char* attribute, double value)
{
    const fw::Dynamic coins = brisane::Script::getGameAttribute(attribute);
    // The number test comes first, so !coinsReach() does not imply coinsBelow(). With a value of
    // 10, a count of 10 reaches it and 9 is below.
    return coins.isNumber() && coins.asFloat() >= value;
}

bool coinsBelow(const char* attribute, double value)
{
    const fw::Dynamic coins = brisane::Script::getGameAttribute(attribute);
    return coins.isNumber() && coins.asFloat() < value;
}

void pushLanderDown(brisane::Actor& block)
{
    if (auto lander = block.getLastCollidedActor()) lander->setYVelocity(10);
}

} // namespace scripts
