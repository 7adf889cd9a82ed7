#pragma once
// Sea01: the level's music, a wider off-screen tolerance, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_4 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_4, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
