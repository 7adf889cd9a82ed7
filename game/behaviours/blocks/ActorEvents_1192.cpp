/*
 * Sends the actor to the bottom once, at start; no listener here repeats it later.
 */
#include "game/behaviours/blocks/ActorEvents_1192.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_1192::init()
{
    actor->moveToBottom();
}

const fw::ClassInfo& ActorEvents_1192::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1192").build();
    return info;
}

} // namespace scripts
