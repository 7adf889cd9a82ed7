#pragma once
// A real puzzle block: held on its column and never below y 185. Side by
// side with a block of its own kind while it shows "Solid", both turn to
// "Disappear" and each is removed a second later, the clear adding to
// "Puzzle Game Score". Blocks of one kind stacked in a column stay.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_600_600_PuzzleBlockBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_600_600_PuzzleBlockBehaviour, brisane::ActorScript)
public:
    double _StartingX = 0;
    std::shared_ptr<brisane::ActorType> _OwnType;
    bool _Paired = false; // carried for the data
    double _SelfValue = 0;
    double _Value = 0;

    void init() override;
};

} // namespace scripts
