#pragma once
// Keeps the actor simulated everywhere, and colliding continuously with
// terrain when "Continuous Collision?" is on.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_11_11_AlwaysSimulate : public brisane::ActorScript {
    SCRIPT_CLASS(Design_11_11_AlwaysSimulate, brisane::ActorScript)
public:
    bool _ContinuousCollision = false;

    void init() override;
};

} // namespace scripts
