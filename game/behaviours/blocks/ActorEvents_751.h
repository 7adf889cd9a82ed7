#pragma once
// Actor type 751: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_751 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_751, AlwaysSimulated)
};

} // namespace scripts
