#pragma once
// The horizontal mover: flies left or right and is put back at its start x
// past its end x, until it is collected.

#include "game/behaviours/creatures/LoopingMover.h"

namespace scripts {

class Design_1140_1140 : public LoopingMover<0> {
    SCRIPT_CLASS(Design_1140_1140, LoopingMover<0>)
public:
    void init() override;
};

} // namespace scripts
