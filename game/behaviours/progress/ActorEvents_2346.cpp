/*
 * Adds two game attributes once, at creation, and picks one of three pictures by the sum; later
 * changes of the coins do not alter it.
 */
#include "game/behaviours/progress/ActorEvents_2346.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
// The coins gathered, or nothing when either attribute is not a number.
bool coinsGathered(double& sum)
{
    const fw::Dynamic carried = brisane::Script::getGameAttribute(progress::Coin);
    const fw::Dynamic spent = brisane::Script::getGameAttribute(progress::CoinsSpent);
    if (!carried.isNumber() || !spent.isNumber()) return false;
    sum = carried.asFloat() + spent.asFloat();
    return true;
}
} // namespace

void ActorEvents_2346::init()
{
    double sum = 0;
    if (!coinsGathered(sum)) return;
    // The bounds belong to the higher picture: 60 carried and 40 spent make 100, which is already
    // "Dead". A non-number attribute leaves the picture as it was.
    if (sum < 100) actor->setAnimation("Alive");
    else if (sum < 500) actor->setAnimation("Dead");
    else actor->setAnimation("Sword");
}

const fw::ClassInfo& ActorEvents_2346::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2346").build();
    return info;
}

} // namespace scripts
