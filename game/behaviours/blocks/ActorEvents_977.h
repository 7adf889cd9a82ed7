#pragma once
// Actor type 977: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_977 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_977, OpensOnPlayerContact)
};

} // namespace scripts
