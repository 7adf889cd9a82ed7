/*
 * Recomputes the cat's position from the trailed actor in each update, so the cat follows without
 * a velocity of its own.
 */
#include "game/behaviours/progress/Design_365_365_ManekiNekoTrail.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
// Added to the trailed actor's position: at (300, 200) it puts the cat at (220, 240).
constexpr double kOffsetX = -80;
constexpr double kOffsetY = 40;
} // namespace

void Design_365_365_ManekiNekoTrail::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (!_FunaYurei || !actor->isAlive()) return;
        const std::string shown = actor->getAnimation();
        // Any animation other than these two ends the trailing and leaves the cat's position
        // alone.
        if (shown != "Gold" && shown != "Gold Clear") return;
        actor->setX(_FunaYurei->getX(true) + kOffsetX);
        actor->setY(_FunaYurei->getY(true) + kOffsetY);
    });
}

const fw::ClassInfo& Design_365_365_ManekiNekoTrail::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_365_365_ManekiNekoTrail").attribute("Funa Yurei", BR_MEMBER(_FunaYurei)).build();
    return info;
}

} // namespace scripts
