#include "game/behaviours/blocks/ActorEvents_2202.h"

#include "engine/models/Actor.h"
#include "engine/models/Group.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_2202::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        auto players = getActorGroup(PLAYER_GROUP);
        if (!players) return;
        const auto members = players->list;
        for (const auto& p : members) {
            if (!p || p->dead || p->recycled) continue;
            if (actor->getXCenter() > p->getXCenter()) actor->setAnimation("Left");
            if (p->getXCenter() > actor->getXCenter()) actor->setAnimation("Right");
        }
    });
}

const fw::ClassInfo& ActorEvents_2202::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2202").build();
    return info;
}

} // namespace scripts
