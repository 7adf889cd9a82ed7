#pragma once
// Actor type 394: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_394 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_394, OpensOnPlayerContact)
};

} // namespace scripts
