/*
 * Registers one update listener; both the check and the stop are in the shared
 * stopMovingOnEnterLevelAnimation, which is given this script.
 */
#include "game/behaviours/blocks/ActorEvents_672.h"

#include "game/behaviours/progress/MapWalkerStop.h"

namespace scripts {

void ActorEvents_672::init()
{
    addWhenUpdatedListener(nullptr, stopMovingOnEnterLevelAnimation(this));
}

const fw::ClassInfo& ActorEvents_672::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_672").build();
    return info;
}

} // namespace scripts
