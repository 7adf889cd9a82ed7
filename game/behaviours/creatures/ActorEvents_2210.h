#pragma once
// A washing creature that turns round while a player is near and goes back to washing once off screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2210 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2210, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
