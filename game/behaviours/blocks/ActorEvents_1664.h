#pragma once
// Actor type 1664: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_1664 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_1664, AlwaysSimulated)
};

} // namespace scripts
