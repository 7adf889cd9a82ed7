#pragma once
// Actor type 669: keeps moving and updating off screen.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_669 : public AlwaysSimulated {
    SCRIPT_CLASS(ActorEvents_669, AlwaysSimulated)
};

} // namespace scripts
