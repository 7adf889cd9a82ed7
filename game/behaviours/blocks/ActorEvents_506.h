#pragma once
// Actor type 506: opens ("Open") once a player touches it.

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_506 : public OpensOnPlayerContact {
    SCRIPT_CLASS(ActorEvents_506, OpensOnPlayerContact)
};

} // namespace scripts
