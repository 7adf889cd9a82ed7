#pragma once
// Actor type 799: a pause-menu picture, gone at its first update once the game runs.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_799 : public PausePicture {
    SCRIPT_CLASS(ActorEvents_799, PausePicture)
};

} // namespace scripts
