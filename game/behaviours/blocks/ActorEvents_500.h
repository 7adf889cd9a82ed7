#pragma once
// Actor type 500: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_500 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_500, OpensOnPlayerContact)
};

} // namespace scripts
