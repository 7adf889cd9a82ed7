#pragma once
// A creature that rises and then licks: "Rise" gives way to "Lick" at its
// frame 10.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2391 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2391, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
