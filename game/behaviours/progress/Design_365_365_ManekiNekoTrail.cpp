#include "game/behaviours/progress/Design_365_365_ManekiNekoTrail.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr double kOffsetX = -80;
constexpr double kOffsetY = 40;
} // namespace

Design_365_365_ManekiNekoTrail::Design_365_365_ManekiNekoTrail(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Funa Yurei", "_FunaYurei");
}

void Design_365_365_ManekiNekoTrail::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) {
        if (!_FunaYurei || !actor->isAlive()) return;
        const std::string shown = actor->getAnimation();
        if (shown != "Gold" && shown != "Gold Clear") return;
        actor->setX(_FunaYurei->getX(true) + kOffsetX);
        actor->setY(_FunaYurei->getY(true) + kOffsetY);
    }));
}

const fw::ClassInfo& Design_365_365_ManekiNekoTrail::staticClassInfo()
{
    using C = Design_365_365_ManekiNekoTrail;
    static const fw::ClassInfo info =
        declare<C>("scripts.Design_365_365_ManekiNekoTrail").field("_FunaYurei", &C::_FunaYurei).build();
    return info;
}

} // namespace scripts
