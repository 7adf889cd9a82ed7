#pragma once
// Actor type 860: plays its sound (2416) once as it starts.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_860 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_860, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
