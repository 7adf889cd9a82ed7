#pragma once
// Actor type 2365: a falling pickup: touched by a player (with a sparkle when on
// screen) or out of the scene, it goes back to the top; off the screen
// sideways by more than 100 px, it jumps 550 px back across.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2365 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2365, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
