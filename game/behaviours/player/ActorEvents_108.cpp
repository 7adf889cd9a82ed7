/*
 * Builds this debris script's description on first use; the named builder lets declareDebris() add
 * its field before build().
 */
#include "game/behaviours/player/ActorEvents_108.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_108::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.ActorEvents_108");
        declareDebris(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
