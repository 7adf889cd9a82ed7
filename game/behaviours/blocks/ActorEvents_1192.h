#pragma once
// Actor type 1192: drawn below the other actors of its layer.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1192 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1192, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
