/*
 * Describes the class only; the 2000 ms are fixed at compile time in its base.
 */
#include "game/behaviours/blocks/ActorEvents_821.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_821::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_821").build();
    return info;
}

} // namespace scripts
