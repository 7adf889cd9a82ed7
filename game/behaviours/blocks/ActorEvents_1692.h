#pragma once
// Actor type 1692: a pause-menu picture, gone at its first update once the game runs.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_1692 : public PausePicture {
    SCRIPT_CLASS(ActorEvents_1692, PausePicture)
};

} // namespace scripts
