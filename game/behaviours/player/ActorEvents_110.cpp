/*
 * Describes a debris script once, on the first call, with the shared debris field added before
 * build().
 */
#include "game/behaviours/player/ActorEvents_110.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_110::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.ActorEvents_110");
        declareDebris(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
