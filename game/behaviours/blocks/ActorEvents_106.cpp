/*
 * Registers the type by name and adds nothing to the inherited GoneOnceOffScreen behaviour.
 */
#include "game/behaviours/blocks/ActorEvents_106.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_106::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_106").build();
    return info;
}

} // namespace scripts
