#pragma once
// The house door walked through sideways: 70 pixels past it either way,
// under the house overlay; door actors 975 and 977 are shut on arrival.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2025 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2025, brisane::ActorScript)
public:
    bool _Transitioning = false;

    void init() override;
};

} // namespace scripts
