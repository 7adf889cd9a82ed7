#pragma once
// Actor type 403: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_403 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_403, OpensOnPlayerContact)
};

} // namespace scripts
