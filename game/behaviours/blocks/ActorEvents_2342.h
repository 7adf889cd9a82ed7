#pragma once
// Actor type 2342: a pause-menu picture, gone at its first update once the game runs.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_2342 : public PausePicture {
    SCRIPT_CLASS(ActorEvents_2342, PausePicture)
};

} // namespace scripts
