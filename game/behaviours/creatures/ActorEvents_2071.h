#pragma once
// A walker kept simulated off screen: turns at markers and at fixed screen and scene bounds.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2071 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2071, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
