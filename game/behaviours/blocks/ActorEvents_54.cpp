/*
 * Provides the class info alone; the simulation setting is inherited from AlwaysSimulated.
 */
#include "game/behaviours/blocks/ActorEvents_54.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_54::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_54").build();
    return info;
}

} // namespace scripts
