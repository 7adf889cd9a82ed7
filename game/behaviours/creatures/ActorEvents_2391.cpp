/*
 * Leads from one animation into the next: when "Rise" reaches frame 10 at an update, "Lick" takes
 * over, and nothing here changes it back.
 */
#include "game/behaviours/creatures/ActorEvents_2391.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr int LICK_FRAME = 10;
}

void ActorEvents_2391::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getAnimation() == "Rise" && actor->getCurrentFrame() == LICK_FRAME) actor->setAnimation("Lick");
    });
}

const fw::ClassInfo& ActorEvents_2391::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2391").build();
    return info;
}

} // namespace scripts
