#pragma once
// Actor type 162: removed 2 s after it starts, unless its script is off by then.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_162 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_162, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
