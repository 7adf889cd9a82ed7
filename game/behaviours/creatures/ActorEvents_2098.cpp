/*
 * Checks both animations at each drawing and jumps from frame 11 back to frame 2, so frames 0 and
 * 1 show only when the animation starts.
 */
#include "game/behaviours/creatures/ActorEvents_2098.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_2098::init()
{
    addWhenDrawingListener(nullptr, [this] {
        for (const char* loop : {"Read", "Speak"})
            if (actor->getAnimation() == loop && actor->getCurrentFrame() == 11) actor->setCurrentFrame(2);
    });
}

const fw::ClassInfo& ActorEvents_2098::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2098").build();
    return info;
}

} // namespace scripts
