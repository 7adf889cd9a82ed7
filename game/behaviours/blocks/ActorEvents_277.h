#pragma once
// Actor type 277: bobs down and up, half a second each way.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_277 : public Bobbing {
    SCRIPT_CLASS(ActorEvents_277, Bobbing)
};

} // namespace scripts
