#pragma once
// Loops the later frames of "Read" and "Speak".

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2098 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2098, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
