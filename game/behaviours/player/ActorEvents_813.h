#pragma once
// The bobbing Autorun sign: "No Run" while "Autorun" is on, "Run" while it
// is off, looked at every time it is drawn; every 2 seconds it moves down
// for 1 second and up for the next.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_813 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_813, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
