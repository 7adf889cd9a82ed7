#pragma once
// The falling mover: falls at "Speed" (10 unless set), splashes where it
// lands and starts again from the top; fallen out of the scene it restarts
// from the height in "Starting X". "Ending X" and "Going Left?" are not read.

#include "game/behaviours/creatures/LoopingMover.h"

namespace scripts {

class Design_1242_1242 : public LoopingMover<10> {
    SCRIPT_CLASS(Design_1242_1242, LoopingMover<10>)
public:
    void init() override;
};

} // namespace scripts
