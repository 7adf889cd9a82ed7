#include "sample/behaviors/ActorEvents_2.h"

#include <cmath>

#include "engine/models/Actor.h"

namespace scripts {

ActorEvents_2::ActorEvents_2(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Idle", "idle");
    idle = "Idle";
}

void ActorEvents_2::init()
{
    if (!actor) return;
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) {
        const bool moving = std::abs(actor->getXVelocity()) > 0.01;
        const std::string want = moving ? "Walk" : idle;
        if (actor->getAnimation() != want) actor->setAnimation(want);
    }));
}

const fw::ClassInfo& ActorEvents_2::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<ActorEvents_2>("scripts.ActorEvents_2").field("idle", &ActorEvents_2::idle).build();
    return info;
}

} // namespace scripts
