/*
 * Describes the class under its script name; AlwaysSimulated holds the working code.
 */
#include "game/behaviours/blocks/ActorEvents_729.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_729::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_729").build();
    return info;
}

} // namespace scripts
