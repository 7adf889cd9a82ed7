#pragma once
// A debris piece: simulated wherever it is, removed once off screen.

#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

class ActorEvents_110 : public DebrisPiece {
    SCRIPT_CLASS(ActorEvents_110, DebrisPiece)
};

} // namespace scripts
