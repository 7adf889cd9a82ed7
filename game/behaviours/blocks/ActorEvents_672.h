#pragma once
// Actor type 672: a world-map walker that stops once it shows "Enter Level".

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_672 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_672, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
