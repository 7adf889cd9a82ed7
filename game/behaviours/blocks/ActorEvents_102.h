#pragma once
// Actor type 102: keeps moving off screen until it has left it, then goes.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_102 : public GoneOnceOffScreen {
    SCRIPT_CLASS(ActorEvents_102, GoneOnceOffScreen)
};

} // namespace scripts
