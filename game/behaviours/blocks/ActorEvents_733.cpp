/*
 * Starts a single 1000 ms timer; the recycle goes ahead even if the script is disabled by then.
 */
#include "game/behaviours/blocks/ActorEvents_733.h"

#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

void ActorEvents_733::init()
{
    runLater(1000, recycleSelfOnTimer(this), actor);
}

const fw::ClassInfo& ActorEvents_733::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_733").build();
    return info;
}

} // namespace scripts
