#pragma once
// Actor type 1325: a pickup: a player touching it takes it, with a sparkle and its sound
// when it is on screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1325 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1325, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
