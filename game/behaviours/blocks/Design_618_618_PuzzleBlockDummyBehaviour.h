#pragma once
// A dummy puzzle block of a random kind (1 to 5): it climbs with the stack,
// held on its column, and on reaching y 180 becomes the real block of its
// kind there.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_618_618_PuzzleBlockDummyBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_618_618_PuzzleBlockDummyBehaviour, brisane::ActorScript)
public:
    double _BlockSelection = 0;
    double _StartingX = 0;

    void init() override;
};

} // namespace scripts
