#pragma once
// The wide door walked through sideways: 110 pixels past it either way,
// under the door overlay, with the companion (type 533) moved along; door
// actors 500 and 356 are shut on arrival. Only "Pause" is held off meanwhile.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1653 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1653, brisane::ActorScript)
public:
    bool _Transitioning = false;

    void init() override;
};

} // namespace scripts
