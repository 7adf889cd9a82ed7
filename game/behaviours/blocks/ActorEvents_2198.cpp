/*
 * Sets the x velocity anew at every update from the current frame, so the movement keeps step with
 * the animation.
 */
#include "game/behaviours/blocks/ActorEvents_2198.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_2198::init()
{
    alwaysSimulate(*this);
    addWhenUpdatedListener(nullptr, [this] {
        const int frame = actor->getCurrentFrame();
        // Both ranges include their ends: frame 5 gives velocity 2, frames 6 to 8 give 0, frame 9
        // gives 2 again.
        const bool stepping = (frame >= 1 && frame <= 5) || (frame >= 9 && frame <= 13);
        actor->setXVelocity(stepping ? 2 : 0);
    });
}

const fw::ClassInfo& ActorEvents_2198::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2198").build();
    return info;
}

} // namespace scripts
