#pragma once
// The puzzle's falling piece, a hitodama steered left and right between the
// six columns (a sensor on each side stops it against a neighbouring block)
// and dropped faster with "down". Every wisp it touches adds one to its
// value, shown up to 6. On landing it eats a block of a kind it may destroy
// and falls on; on anything else it becomes a block of its value (a six
// block for 6, nothing for 0) and hands over to a new piece at the start.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_599_599_PuzzleHitodamaBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_599_599_PuzzleHitodamaBehaviour, brisane::ActorScript)
public:
    double _StartingX = 0;
    double _SelfValue = 0;
    bool _CanMoveRight = true; // carried for the data
    bool _CanMoveLeft = true;  // carried for the data
    std::shared_ptr<brisane::Actor> _LeftSensor;
    std::shared_ptr<brisane::Actor> _RightSensor;

    void init() override;

private:
    void land(int blockType, const std::shared_ptr<brisane::Actor>& under);
    // Moves one column (-1 left, +1 right) unless at the bound or the
    // sensor on that side is "Red"; the other sensor is reset to "Green".
    void move(int direction);
};

} // namespace scripts
