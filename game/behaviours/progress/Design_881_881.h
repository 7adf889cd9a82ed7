#pragma once
// The counter of the total coins, at most "999", near the left edge of the
// screen, with the total of a touched tape, bone or not yet collected cat
// for 2 seconds. It silences channel 3 when it starts.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_881_881 : public brisane::SceneScript {
    SCRIPT_CLASS(Design_881_881, brisane::SceneScript)
public:
    bool _DisplayCollectedCats = false;  // while true the cat total is drawn
    bool _DisplayCollectedTapes = false; // while true the tape total is drawn
    bool _DisplayCollectedBones = false; // while true the bone total is drawn

    void init() override;
};

} // namespace scripts
