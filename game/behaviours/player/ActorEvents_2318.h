#pragma once
// The Autorun label: "ON" or "OFF" as "Autorun" is when it is created.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2318 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2318, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
