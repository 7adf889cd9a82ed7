#pragma once
// A debris piece: simulated wherever it is, removed once off screen.

#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

class ActorEvents_108 : public DebrisPiece {
    SCRIPT_CLASS(ActorEvents_108, DebrisPiece)
};

} // namespace scripts
