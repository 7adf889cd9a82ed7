#pragma once
// "Footsteps Behaviour": each time the player is drawn on screen outside a
// transition, a footstep sound plays on channel 5 when her walk, push or
// run animation shows one of its two step frames.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_1238_1238_MinaroFootstepsBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1238_1238_MinaroFootstepsBehaviour, brisane::ActorScript)
public:
    void init() override;

    static constexpr int CHANNEL = 5;
};

} // namespace scripts
