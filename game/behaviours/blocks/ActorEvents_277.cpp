/*
 * Registers the class by name; the movement and its timing come from Bobbing.
 */
#include "game/behaviours/blocks/ActorEvents_277.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_277::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_277").build();
    return info;
}

} // namespace scripts
