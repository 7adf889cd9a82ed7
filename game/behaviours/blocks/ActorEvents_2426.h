#pragma once
// Actor type 2426: "Passable" while an actor of type 533 stands right of it, "Solid"
// otherwise; with several, the last in the type's list decides.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2426 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2426, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
