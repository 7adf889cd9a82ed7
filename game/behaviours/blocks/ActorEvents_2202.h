#pragma once
// Actor type 2202: looks toward the player: "Left" when the player is left of its
// centre, "Right" when right of it, unchanged when level.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2202 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2202, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
