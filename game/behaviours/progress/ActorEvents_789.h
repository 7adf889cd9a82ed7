#pragma once
// The new-game marker: shows "New Menu" while the game has no progress yet ("Game List" empty).

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_789 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_789, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
