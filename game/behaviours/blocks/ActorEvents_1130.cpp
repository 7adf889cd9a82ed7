/*
 * Registers the left sensor's script name; PuzzleSensor holds the shared touch handling.
 */
#include "game/behaviours/blocks/ActorEvents_1130.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1130::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1130").build();
    return info;
}

} // namespace scripts
