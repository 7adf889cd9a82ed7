#pragma once
// Actor type 821: fixed on the screen for 2 s, then gone.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_821 : public ShownOnScreenFor<2000> {
    SCRIPT_CLASS(ActorEvents_821, ShownOnScreenFor<2000>)
};

} // namespace scripts
