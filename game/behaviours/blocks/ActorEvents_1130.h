#pragma once
// Actor type 1130: the left sensor of a puzzle piece; it turns "Red" while a
// puzzle block (group 19) touches it. Only the piece turns it "Green" again.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_1130 : public PuzzleSensor {
    SCRIPT_CLASS(ActorEvents_1130, PuzzleSensor)
};

} // namespace scripts
