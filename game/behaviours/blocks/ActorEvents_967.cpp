/*
 * Contains just the class info; Bobbing, the base class, does the moving.
 */
#include "game/behaviours/blocks/ActorEvents_967.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_967::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_967").build();
    return info;
}

} // namespace scripts
