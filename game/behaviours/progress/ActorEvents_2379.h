#pragma once
// The world-map walker: held still once it shows "Enter Level".

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2379 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2379, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
