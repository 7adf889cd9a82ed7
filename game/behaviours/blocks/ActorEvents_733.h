#pragma once
// Actor type 733: removed 1 s after it starts.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_733 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_733, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
