#pragma once
// House 02 Main: the twelve-floor house. Its doors cover each move with the
// tile layer 3 faded in while the player waits three seconds in a holding
// spot; the two exits create the player in House 02 Goal.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_25 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_25, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
