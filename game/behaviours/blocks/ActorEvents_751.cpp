/*
 * Returns the same class info on each call; behaviour is inherited from AlwaysSimulated.
 */
#include "game/behaviours/blocks/ActorEvents_751.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_751::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_751").build();
    return info;
}

} // namespace scripts
