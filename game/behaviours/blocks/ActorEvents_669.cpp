/*
 * Builds one static class info on top of AlwaysSimulated and adds no behaviour.
 */
#include "game/behaviours/blocks/ActorEvents_669.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_669::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_669").build();
    return info;
}

} // namespace scripts
