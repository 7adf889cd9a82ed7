/*
 * Provides the class info alone; changes to the opening belong in OpensOnPlayerContact.
 */
#include "game/behaviours/blocks/ActorEvents_506.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_506::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_506").build();
    return info;
}

} // namespace scripts
