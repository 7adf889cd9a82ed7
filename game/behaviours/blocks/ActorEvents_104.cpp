/*
 * Only registers the script name, without attributes; GoneOnceOffScreen supplies the behaviour.
 */
#include "game/behaviours/blocks/ActorEvents_104.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_104::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_104").build();
    return info;
}

} // namespace scripts
