#pragma once
// The walkers that turn at walls: "Walk Left" walks at +12 and "Walk Right"
// at -12 (the names are the walker data's, the speeds as they have always
// been), a side contact with the terrain group turns the walker, and once
// it shows "Collected" it ignores gravity.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class SideTurnWalker : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

protected:
    // Registers the walk step and the turning contact; `bottomTurns`: a
    // contact flagged on the walker's bottom may turn it too.
    void startWalking(bool bottomTurns);
};

class ActorEvents_2397 : public SideTurnWalker {
    SCRIPT_CLASS(ActorEvents_2397, SideTurnWalker)
public:
    void init() override { startWalking(false); }
};

class ActorEvents_2399 : public SideTurnWalker {
    SCRIPT_CLASS(ActorEvents_2399, SideTurnWalker)
public:
    void init() override { startWalking(true); }
};

} // namespace scripts
