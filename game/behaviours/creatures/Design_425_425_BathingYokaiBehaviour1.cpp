/*
 * The player's centre is compared with the creature's on each update to pick one of three looking
 * animations.
 */
#include "game/behaviours/creatures/Design_425_425_BathingYokaiBehaviour1.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr double kMargin = 20;
} // namespace

void Design_425_425_BathingYokaiBehaviour1::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Player) return;
        const double mine = actor->getXCenter();
        if (_Player->getXCenter() > mine + kMargin) actor->setAnimation("Look Right");
        if (actor->getXCenter() - kMargin > _Player->getXCenter()) {
            actor->setAnimation("Look Left");
            return;
        }
        const double hers = _Player->getXCenter(), centre = actor->getXCenter();
        // Both ends of the middle band are left out. With the creature centred at 100, she is to
        // the right above 120, to the left below 80 and straight ahead in between; at exactly 80
        // or 120 no test passes and the last pose stays.
        if (hers > centre - kMargin && centre + kMargin > hers) actor->setAnimation("Look Straight");
    });
}

const fw::ClassInfo& Design_425_425_BathingYokaiBehaviour1::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_425_425_BathingYokaiBehaviour1")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .build();
    return info;
}

} // namespace scripts
