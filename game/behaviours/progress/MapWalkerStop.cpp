/*
 * Builds the update listener that stops a map walker during its level-entering animation.
 */
#include "game/behaviours/progress/MapWalkerStop.h"

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

std::function<void()> stopMovingOnEnterLevelAnimation(brisane::ActorScript* script)
{
    return [script] {
        auto& walker = *script->actor;
        if (walker.getAnimation() != "Enter Level") return;
        // Runs on each update while the animation shows, so movement switched on again meanwhile
        // is switched off again.
        walker.disableBehavior(behavior_name::EightWayMovement);
        walker.setXVelocity(0);
        walker.setYVelocity(0);
    };
}

} // namespace scripts
