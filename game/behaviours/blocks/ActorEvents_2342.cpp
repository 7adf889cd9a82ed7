/*
 * Gives PausePicture a script name of its own and adds no behaviour here.
 */
#include "game/behaviours/blocks/ActorEvents_2342.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_2342::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2342").build();
    return info;
}

} // namespace scripts
