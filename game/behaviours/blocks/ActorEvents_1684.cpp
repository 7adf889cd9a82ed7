/*
 * Only describes the class; the base's template argument, 2800, is the time in milliseconds.
 */
#include "game/behaviours/blocks/ActorEvents_1684.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1684::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1684").build();
    return info;
}

} // namespace scripts
