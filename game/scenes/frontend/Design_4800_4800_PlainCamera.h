#pragma once
// "Plain Camera": moves its actor sideways by "Speed" pixels a step and keeps
// the view centred on it, so that a cutscene pans across its scene. Switched
// off by name, the actor stops where it is.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_4800_4800_PlainCamera : public brisane::ActorScript {
    SCRIPT_CLASS(Design_4800_4800_PlainCamera, brisane::ActorScript)
public:
    double _Speed = 1.5; // pixels a step, negative to the left

    void init() override;
};

} // namespace scripts
