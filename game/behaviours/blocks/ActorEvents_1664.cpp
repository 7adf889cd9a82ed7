/*
 * Registers the class under its script name; the behaviour comes from AlwaysSimulated.
 */
#include "game/behaviours/blocks/ActorEvents_1664.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1664::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1664").build();
    return info;
}

} // namespace scripts
