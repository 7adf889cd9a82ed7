#pragma once
// Loops the later frames of "Happy".

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2363 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2363, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
