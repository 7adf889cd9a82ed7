/*
 * Contains just the class info; the choice of animation is inherited from FacesThePlayer.
 */
#include "game/behaviours/blocks/ActorEvents_2404.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_2404::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2404").build();
    return info;
}

} // namespace scripts
