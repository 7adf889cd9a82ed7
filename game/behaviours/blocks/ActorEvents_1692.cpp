/*
 * Builds the class info once, on the first call; PausePicture supplies the behaviour.
 */
#include "game/behaviours/blocks/ActorEvents_1692.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1692::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1692").build();
    return info;
}

} // namespace scripts
