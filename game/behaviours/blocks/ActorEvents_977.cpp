/*
 * Builds the class info once; the player check is inherited from OpensOnPlayerContact.
 */
#include "game/behaviours/blocks/ActorEvents_977.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_977::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_977").build();
    return info;
}

} // namespace scripts
