#pragma once
// Actor type 2349: simulated off screen, removed after 2 s.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2349 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2349, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
