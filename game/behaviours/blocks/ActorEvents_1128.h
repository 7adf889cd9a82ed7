#pragma once
// Actor type 1128: the right sensor of a puzzle piece; it turns "Red" while a
// puzzle block (group 19) touches it. Only the piece turns it "Green" again.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_1128 : public PuzzleSensor {
    SCRIPT_CLASS(ActorEvents_1128, PuzzleSensor)
};

} // namespace scripts
