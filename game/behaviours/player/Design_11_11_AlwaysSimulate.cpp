/*
 * Applies two simulation settings to its actor once, at init, and keeps no listener afterwards.
 */
#include "game/behaviours/player/Design_11_11_AlwaysSimulate.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_11_11_AlwaysSimulate::init()
{
    actor->makeAlwaysSimulate(true);
    // Read only here, so this script does not act on a later change of the attribute.
    if (_ContinuousCollision) makeActorNotPassThroughTerrain(actor);
}

const fw::ClassInfo& Design_11_11_AlwaysSimulate::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_11_11_AlwaysSimulate")
                                          .attribute("Continuous Collision?", BR_MEMBER(_ContinuousCollision))
                                          .build();
    return info;
}

} // namespace scripts
