/*
 * Plays the sound during init, with no listener or timer here that could repeat it.
 */
#include "game/behaviours/blocks/ActorEvents_860.h"

namespace scripts {

void ActorEvents_860::init()
{
    playSound(getSound(2416));
}

const fw::ClassInfo& ActorEvents_860::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_860").build();
    return info;
}

} // namespace scripts
