/*
 * Holds only the class description; contact handling is inherited from OpensOnPlayerContact.
 */
#include "game/behaviours/blocks/ActorEvents_2142.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_2142::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2142").build();
    return info;
}

} // namespace scripts
