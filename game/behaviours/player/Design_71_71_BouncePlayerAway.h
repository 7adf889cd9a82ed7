#pragma once
// A player landing on top of the actor is thrown straight up.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_71_71_BouncePlayerAway : public brisane::ActorScript {
    SCRIPT_CLASS(Design_71_71_BouncePlayerAway, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
