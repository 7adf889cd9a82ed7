#pragma once
// Talks, attacks and runs off to the right.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1319 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1319, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
