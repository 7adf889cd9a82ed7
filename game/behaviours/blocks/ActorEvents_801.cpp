/*
 * Sets the frame to 22 and anchors the actor once, with no listener here to change either
 * afterwards.
 */
#include "game/behaviours/blocks/ActorEvents_801.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_801::init()
{
    actor->setCurrentFrame(22);
    actor->anchorToScreen();
}

const fw::ClassInfo& ActorEvents_801::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_801").build();
    return info;
}

} // namespace scripts
