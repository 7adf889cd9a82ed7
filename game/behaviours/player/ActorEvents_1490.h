#pragma once
// A hazard that puts a player touching it in the death pose anywhere,
// brought to the front and without the camera.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1490 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1490, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
