/*
 * Adds only the class info to AlwaysSimulated, from which the behaviour is inherited.
 */
#include "game/behaviours/blocks/ActorEvents_2234.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_2234::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2234").build();
    return info;
}

} // namespace scripts
