#pragma once
// Actor type 54: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_54 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_54, AlwaysSimulated)
};

} // namespace scripts
