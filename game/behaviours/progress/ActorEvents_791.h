#pragma once
// The title panel of the pause screen: its picture tells whether a
// checkpoint is active and whether the level's map is held. It goes at its
// first update once the game runs.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_791 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_791, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
