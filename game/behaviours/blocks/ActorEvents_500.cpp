/*
 * Describes the class on first use; its contact behaviour lives in OpensOnPlayerContact.
 */
#include "game/behaviours/blocks/ActorEvents_500.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_500::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_500").build();
    return info;
}

} // namespace scripts
