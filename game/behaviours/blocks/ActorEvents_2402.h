#pragma once
// Actor type 2402: looks toward the player ("Left", "Centre", "Right").

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_2402 : public FacesThePlayer {
    SCRIPT_CLASS(ActorEvents_2402, FacesThePlayer)
};

} // namespace scripts
