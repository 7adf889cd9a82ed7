#pragma once
// Actor type 823: fixed on the screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_823 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_823, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
