#pragma once
// The hero's own events: the walk animation while it moves, its idle one
// ("Idle" unless the data names another) while it stands.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2, brisane::ActorScript)
public:
    std::string idle = "Idle";

    void init() override;
};

} // namespace scripts
