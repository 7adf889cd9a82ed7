/*
 * Makes the actor simulated and anchored at start, then watches its frame at each draw.
 */
#include "game/behaviours/blocks/ActorEvents_1629.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_1629::init()
{
    alwaysSimulate(*this);
    actor->anchorToScreen();
    addWhenDrawingListener(nullptr, [this] {
        // The test is for equality: draws that see 18 and then 20 leave the animation as it is.
        if (actor->getCurrentFrame() == 19) actor->setAnimation("Still");
    });
}

const fw::ClassInfo& ActorEvents_1629::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1629").build();
    return info;
}

} // namespace scripts
