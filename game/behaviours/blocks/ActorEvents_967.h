#pragma once
// Actor type 967: bobs down and up, half a second each way.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_967 : public Bobbing {
    SCRIPT_CLASS(ActorEvents_967, Bobbing)
};

} // namespace scripts
