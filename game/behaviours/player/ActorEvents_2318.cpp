/*
 * Picks the label's animation once, at init, so a later change of the setting does not show on
 * this actor.
 */
#include "game/behaviours/player/ActorEvents_2318.h"

#include "engine/models/Actor.h"
#include "game/behaviours/player/Autorun.h"

namespace scripts {

void ActorEvents_2318::init() { actor->setAnimation(autorunOn() ? "ON" : "OFF"); }

const fw::ClassInfo& ActorEvents_2318::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2318").build();
    return info;
}

} // namespace scripts
