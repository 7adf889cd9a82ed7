#pragma once
// Actor type 106: keeps moving off screen until it has left it, then goes.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_106 : public GoneOnceOffScreen {
    SCRIPT_CLASS(ActorEvents_106, GoneOnceOffScreen)
};

} // namespace scripts
