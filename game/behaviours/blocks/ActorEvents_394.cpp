/*
 * Builds one static class info; the opening itself is inherited from OpensOnPlayerContact.
 */
#include "game/behaviours/blocks/ActorEvents_394.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_394::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_394").build();
    return info;
}

} // namespace scripts
