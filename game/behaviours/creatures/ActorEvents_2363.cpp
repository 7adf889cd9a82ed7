/*
 * Checks the frame at each update and sends "Happy" from frame 18 back to 14, so the frames before
 * 14 play once as a lead-in.
 */
#include "game/behaviours/creatures/ActorEvents_2363.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_2363::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getAnimation() == "Happy" && actor->getCurrentFrame() == 18) actor->setCurrentFrame(14);
    });
}

const fw::ClassInfo& ActorEvents_2363::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2363").build();
    return info;
}

} // namespace scripts
