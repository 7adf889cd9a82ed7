/*
 * Runs the same three steps as Design_1161_1161, for platforms of another type.
 */
#include "game/behaviours/blocks/Design_1180_1180.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_1180_1180::init()
{
    // The type ID is the only difference in behaviour from 1161, so keep the two in step.
    seekPlatformOfType(1575);
    actor->moveToTop();
    showFlow();
}

const fw::ClassInfo& Design_1180_1180::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1180_1180");
        declareStream(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
