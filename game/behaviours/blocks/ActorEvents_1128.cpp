/*
 * Registers the right sensor's script name; the touch handling is inherited from PuzzleSensor.
 */
#include "game/behaviours/blocks/ActorEvents_1128.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1128::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1128").build();
    return info;
}

} // namespace scripts
