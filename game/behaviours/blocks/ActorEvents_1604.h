#pragma once
// Actor type 1604: the pickup sparkle: gone after 0.6 s, or sooner once off screen.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1604 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1604, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
