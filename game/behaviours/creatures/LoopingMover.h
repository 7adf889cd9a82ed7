#pragma once
// The attribute set of the looping movers: a start, an end and a direction
// along their line, and a speed whose default differs between them.

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace scripts {

template <int DefaultSpeed> class LoopingMover : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    double _StartingX = 0;
    double _EndingX = 0;
    double _Speed = DefaultSpeed;
    bool _GoingLeft = true;

    // "Starting X" to "Going Left?", in this order, for a class C derived from LoopingMover.
    template <class C> static void declareLoop(brisane::ScriptBuilder<C>& b)
    {
        b.attribute("Starting X", "_StartingX", own<C>(&LoopingMover::_StartingX))
            .attribute("Ending X", "_EndingX", own<C>(&LoopingMover::_EndingX))
            .attribute("Speed", "_Speed", own<C>(&LoopingMover::_Speed))
            .attribute("Going Left?", "_GoingLeft", own<C>(&LoopingMover::_GoingLeft));
    }
};

} // namespace scripts
