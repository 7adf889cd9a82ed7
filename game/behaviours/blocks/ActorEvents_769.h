#pragma once
// Actor type 769: a short-lived hazard: it kills a player touching it while on
// screen, shows "Out" after 5 s and is gone 2 s after that.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_769 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_769, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
