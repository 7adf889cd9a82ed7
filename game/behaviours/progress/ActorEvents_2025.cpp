/*
 * Gives the shared sideways-door code this door's measurements and the flag that marks a passage
 * under way.
 */
#include "game/behaviours/progress/ActorEvents_2025.h"

#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/SidewaysDoor.h"

namespace scripts {

namespace {
// No companion is named, so those members keep the layout's defaults. The passage from the right
// ends half a second sooner than the one from the left.
const SidewaysDoorLayout kLayout{
    .overlayType = HOUSE_OVERLAY_TYPE,
    .overlayAnimation = "Close and Open",
    .offset = 70,
    .closedTypes = {975, 977},
    .endFromLeftMs = 2000,
    .endFromRightMs = 1500,
    .withItemsMenu = true,
};
} // namespace

void ActorEvents_2025::init() { startSidewaysDoor(*this, _Transitioning, kLayout); }

const fw::ClassInfo& ActorEvents_2025::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_2025").attribute("Transitioning", BR_MEMBER(_Transitioning)).build();
    return info;
}

} // namespace scripts
