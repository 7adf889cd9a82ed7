/*
 * Describes the class only; its base, ShownOnScreenFor, takes the 2800 ms as template argument.
 */
#include "game/behaviours/blocks/ActorEvents_816.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_816::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_816").build();
    return info;
}

} // namespace scripts
