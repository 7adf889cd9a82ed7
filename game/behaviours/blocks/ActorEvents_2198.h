#pragma once
// Actor type 2198: moves forward (x velocity 2) on frames 1 to 5 and 9 to 13 of its
// animation and stands on the others; simulated off screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2198 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2198, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
