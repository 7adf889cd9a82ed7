#pragma once
// Mountain01: coin warps before any checkpoint, actor 440 moved while
// "Tape16" is missing, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_6 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_6, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
