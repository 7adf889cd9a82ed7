/*
 * Turns on constant simulation and starts a 2000 ms timer; its closure recycles the actor without
 * checking whether the script is enabled.
 */
#include "game/behaviours/blocks/ActorEvents_2349.h"

#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_2349::init()
{
    alwaysSimulate(*this);
    runLater(2000, recycleSelfOnTimer(this), actor);
}

const fw::ClassInfo& ActorEvents_2349::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2349").build();
    return info;
}

} // namespace scripts
