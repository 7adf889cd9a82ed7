#pragma once
// House 02 Goal: the goal room of the second house. Actor 4 stands at the
// "Player X" the house left, and the player reaching the goal (type 0
// meeting type 405) records "House 02 Beat".

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_26 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_26, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
