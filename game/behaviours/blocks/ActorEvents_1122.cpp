/*
 * Registers one attribute, bound to _BlockSelection; without an init of its own, the class adds no
 * listeners.
 */
#include "game/behaviours/blocks/ActorEvents_1122.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1122::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_1122").attribute("Block Selection", BR_MEMBER(_BlockSelection)).build();
    return info;
}

} // namespace scripts
