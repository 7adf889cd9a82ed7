/*
 * Describes one door in a constant layout and hands it, with the script's own _Transitioning flag,
 * to startSidewaysDoor, which sideways doors share.
 */
#include "game/behaviours/progress/ActorEvents_1653.h"

#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/SidewaysDoor.h"

namespace scripts {

namespace {
// The companion's offsets are signed and differ by side: 200 one way, 180 back the other. C++
// wants these initializers in the struct's member order.
const SidewaysDoorLayout kLayout{
    .overlayType = DOOR_OVERLAY_TYPE,
    .overlayAnimation = "Animating",
    .offset = 110,
    .closedTypes = {500, 356},
    .companionType = 533,
    .companionRight = 200,
    .companionLeft = -180,
    .endFromLeftMs = 2000,
    .endFromRightMs = 2000,
    .withItemsMenu = false,
};
} // namespace

void ActorEvents_1653::init() { startSidewaysDoor(*this, _Transitioning, kLayout); }

const fw::ClassInfo& ActorEvents_1653::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_1653").attribute("Transitioning", BR_MEMBER(_Transitioning)).build();
    return info;
}

} // namespace scripts
