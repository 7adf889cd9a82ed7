#pragma once
// Field 02: two actors that rise again ahead of the player, a fade that
// takes two background layers away, three traps and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_12 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_12, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
