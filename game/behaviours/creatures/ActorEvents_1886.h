#pragma once
// Ends "Talk" by standing.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1886 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1886, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
