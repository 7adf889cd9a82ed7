#pragma once
// Actor type 1051: the start banner: at frame 4 of its animation it goes and the game
// runs on.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1051 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1051, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
