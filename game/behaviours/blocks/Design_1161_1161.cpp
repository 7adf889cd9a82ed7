/*
 * Looks for its platform by type, brings its actor to the front and starts the inherited flow.
 */
#include "game/behaviours/blocks/Design_1161_1161.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_1161_1161::init()
{
    // The search is set up before showFlow(), unlike in 1159, which seeks nothing.
    seekPlatformOfType(1482);
    actor->moveToTop();
    showFlow();
}

const fw::ClassInfo& Design_1161_1161::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1161_1161");
        declareStream(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
