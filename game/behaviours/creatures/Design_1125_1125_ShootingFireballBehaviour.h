#pragma once
// A fireball flying along one line: it burns, goes out past "Ending X", and
// is put back at "Starting X" past "Return Number".

#include "game/behaviours/creatures/LoopingMover.h"

namespace scripts {

class Design_1125_1125_ShootingFireballBehaviour : public LoopingMover<0> {
    SCRIPT_CLASS(Design_1125_1125_ShootingFireballBehaviour, LoopingMover<0>)
public:
    double _ReturnNumber = 0;

    void init() override;
};

} // namespace scripts
