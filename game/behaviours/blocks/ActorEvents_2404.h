#pragma once
// Actor type 2404: looks toward the player ("Left", "Centre", "Right").

#include "game/behaviours/blocks/SmallActorScripts.h"

namespace scripts {

class ActorEvents_2404 : public FacesThePlayer {
    SCRIPT_CLASS(ActorEvents_2404, FacesThePlayer)
};

} // namespace scripts
