#pragma once
// The counter of the cats found, without totals or popups.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_890_890 : public brisane::SceneScript {
    FW_CLASS_INFO
public:
    bool _DisplayCollectedCats = false;  // while true the cat total is drawn
    bool _DisplayCollectedTapes = false; // while true the tape total is drawn
    bool _DisplayCollectedBones = false; // while true the bone total is drawn

    Design_890_890();
    void init() override;
};

} // namespace scripts
