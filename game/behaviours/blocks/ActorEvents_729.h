#pragma once
// Actor type 729: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_729 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_729, AlwaysSimulated)
};

} // namespace scripts
