/*
 * Names the class for the script system; AlwaysSimulated provides what it does.
 */
#include "game/behaviours/blocks/ActorEvents_371.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_371::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_371").build();
    return info;
}

} // namespace scripts
