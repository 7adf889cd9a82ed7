/*
 * Builds the ground arena once at init, then leaves one update listener running for the drawing
 * order.
 */
#include "game/scenes/frontend/SceneEvents_50.h"

#include "engine/models/Actor.h"
#include "game/scenes/frontend/CoinDodgeArenas.h"

namespace scripts {

void SceneEvents_50::init()
{
    coin_dodge::buildGroundArena(*this, _Block1);
    // Repeated on every update, so the actor comes back to the front after anything else is
    // raised.
    addWhenUpdatedListener(nullptr, [] { getActor(KEPT_ON_TOP)->moveToTop(); });
}

const fw::ClassInfo& SceneEvents_50::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_50").attribute("Layout", BR_MEMBER(_Block1)).build();
    return info;
}

} // namespace scripts
