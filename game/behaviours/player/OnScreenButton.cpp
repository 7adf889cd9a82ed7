/*
 * Anchors a button's actor, optionally clears its pressed flag, recycles it and then registers the
 * re-anchoring step.
 */
#include "game/behaviours/player/OnScreenButton.h"

#include "engine/models/Actor.h"

namespace scripts {

void OnScreenButton::leaveAnchored(bool announceUp)
{
    actor->anchorToScreen();
    if (announceUp) set(_pressedDown, false);
    recycleActor(actor);
    addWhenUpdatedListener(nullptr, [this] { actor->anchorToScreen(); });
}

} // namespace scripts
