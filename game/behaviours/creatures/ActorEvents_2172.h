#pragma once
// A floater that bobs down and up every second while it floats left.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2172 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2172, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
