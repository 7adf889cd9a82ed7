/*
 * Builds the class info on the first call and returns the same object afterwards.
 */
#include "game/behaviours/blocks/ActorEvents_819.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_819::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_819").build();
    return info;
}

} // namespace scripts
