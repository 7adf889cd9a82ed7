#pragma once
// Actor type 356: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_356 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_356, OpensOnPlayerContact)
};

} // namespace scripts
