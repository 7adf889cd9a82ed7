#pragma once
// Actor type 975: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_975 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_975, OpensOnPlayerContact)
};

} // namespace scripts
