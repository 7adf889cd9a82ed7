#pragma once
// Actor type 1629: a screen overlay, simulated and fixed on the screen, that settles
// on "Still" at frame 19 of its animation.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1629 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1629, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
