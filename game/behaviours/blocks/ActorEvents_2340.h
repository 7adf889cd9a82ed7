#pragma once
// Actor type 2340: simulated off screen, removed after 1 s unless its script is off by then.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2340 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2340, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
