#pragma once
// A hazard kept simulated everywhere that puts a player touching it in the
// death pose while it is on screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2116 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2116, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
