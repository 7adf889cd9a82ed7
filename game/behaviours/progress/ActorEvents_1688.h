#pragma once
// The checkpoint marker of the pause screen: shows "Checkpoint" while a
// checkpoint is active, and goes at its first update once the game runs.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1688 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1688, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
