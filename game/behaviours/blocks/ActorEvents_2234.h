#pragma once
// Actor type 2234: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_2234 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_2234, AlwaysSimulated)
};

} // namespace scripts
