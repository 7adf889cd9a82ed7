#pragma once
// Actor type 1684: fixed on the screen for 2.8 s, then gone.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_1684 : public ShownOnScreenFor<2800> {
    SCRIPT_CLASS(ActorEvents_1684, ShownOnScreenFor<2800>)
};

} // namespace scripts
