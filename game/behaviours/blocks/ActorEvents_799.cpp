/*
 * Registers the class by name; the check for the running game is PausePicture's.
 */
#include "game/behaviours/blocks/ActorEvents_799.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_799::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_799").build();
    return info;
}

} // namespace scripts
