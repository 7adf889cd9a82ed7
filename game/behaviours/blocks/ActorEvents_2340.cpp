/*
 * Turns on constant simulation, then starts a 1000 ms timer whose closure recycles the actor only
 * if the script is enabled when it fires.
 */
#include "game/behaviours/blocks/ActorEvents_2340.h"

#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_2340::init()
{
    alwaysSimulate(*this);
    runLater(1000, recycleSelfOnTimerIfEnabled(this), actor);
}

const fw::ClassInfo& ActorEvents_2340::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2340").build();
    return info;
}

} // namespace scripts
