#pragma once
// The counter of the cats found, without totals or popups.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_890_890 : public brisane::SceneScript {
    SCRIPT_CLASS(Design_890_890, brisane::SceneScript)
public:
    bool _DisplayCollectedCats = false;  // while true the cat total is drawn
    bool _DisplayCollectedTapes = false; // while true the tape total is drawn
    bool _DisplayCollectedBones = false; // while true the bone total is drawn

    void init() override;
};

} // namespace scripts
