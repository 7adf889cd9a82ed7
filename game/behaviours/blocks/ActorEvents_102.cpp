/*
 * Gives the class its script name; the behaviour is all inherited from GoneOnceOffScreen.
 */
#include "game/behaviours/blocks/ActorEvents_102.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_102::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_102").build();
    return info;
}

} // namespace scripts
