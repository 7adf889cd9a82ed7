/*
 * Adds a script name to OpensOnPlayerContact, with no behaviour of its own here.
 */
#include "game/behaviours/blocks/ActorEvents_403.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_403::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_403").build();
    return info;
}

} // namespace scripts
