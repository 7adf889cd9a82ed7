/*
 * Describes the class once for its script name; FacesThePlayer does the looking.
 */
#include "game/behaviours/blocks/ActorEvents_2402.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_2402::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2402").build();
    return info;
}

} // namespace scripts
