#pragma once
// Actor type 2142: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_2142 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_2142, OpensOnPlayerContact)
};

} // namespace scripts
