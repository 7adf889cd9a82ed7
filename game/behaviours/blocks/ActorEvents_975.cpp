/*
 * Ties the script name to the class; OpensOnPlayerContact does the rest.
 */
#include "game/behaviours/blocks/ActorEvents_975.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_975::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_975").build();
    return info;
}

} // namespace scripts
