#pragma once
// Mountain02: reset regions that put fallen actors back, walkers held to
// walking right, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_36 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_36, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
