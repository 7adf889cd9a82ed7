#pragma once
// Actor type 801: a screen overlay, fixed on the screen from frame 22 of its animation.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_801 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_801, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
