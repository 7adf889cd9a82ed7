#pragma once
// Actor type 104: keeps moving off screen until it has left it, then goes.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_104 : public GoneOnceOffScreen {
    SCRIPT_CLASS(ActorEvents_104, GoneOnceOffScreen)
};

} // namespace scripts
