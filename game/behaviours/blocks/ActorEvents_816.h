#pragma once
// Actor type 816: fixed on the screen for 2.8 s, then gone.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_816 : public ShownOnScreenFor<2800> {
    SCRIPT_CLASS(ActorEvents_816, ShownOnScreenFor<2800>)
};

} // namespace scripts
