#pragma once
// A creature that rises while a player is near and sinks while she is away.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2200 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2200, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
