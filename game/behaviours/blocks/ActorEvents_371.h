#pragma once
// Actor type 371: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_371 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_371, AlwaysSimulated)
};

} // namespace scripts
