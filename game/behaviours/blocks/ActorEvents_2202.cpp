/*
 * Compares horizontal centres with each live player at every update and picks the animation from
 * the result.
 */
#include "game/behaviours/blocks/ActorEvents_2202.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_2202::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        forEachLivePlayer([this](brisane::Actor& p) {
            // Both tests are strict, so equal centres change nothing; with several players, the
            // last one visited that is not level decides.
            if (actor->getXCenter() > p.getXCenter()) actor->setAnimation("Left");
            if (p.getXCenter() > actor->getXCenter()) actor->setAnimation("Right");
        });
    });
}

const fw::ClassInfo& ActorEvents_2202::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2202").build();
    return info;
}

} // namespace scripts
