/*
 * Watches the animation at each drawing and changes "Talk" to "Stand" when frame 12 shows; other
 * animations are left as they are.
 */
#include "game/behaviours/creatures/ActorEvents_1886.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_1886::init()
{
    addWhenDrawingListener(nullptr, [this] {
        if (actor->getAnimation() == "Talk" && actor->getCurrentFrame() == 12) actor->setAnimation("Stand");
    });
}

const fw::ClassInfo& ActorEvents_1886::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1886").build();
    return info;
}

} // namespace scripts
