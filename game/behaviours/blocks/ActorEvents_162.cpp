/*
 * Starts a single 2000 ms timer whose closure checks the script's enabled state when it fires, not
 * when it is set.
 */
#include "game/behaviours/blocks/ActorEvents_162.h"

#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_162::init()
{
    runLater(2000, recycleSelfOnTimerIfEnabled(this), actor);
}

const fw::ClassInfo& ActorEvents_162::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_162").build();
    return info;
}

} // namespace scripts
