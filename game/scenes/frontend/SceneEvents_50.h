#pragma once
// The house arena of the coin-dodging minigame: one random, symmetric row
// of blocks for the match, and scene actor 8 kept drawn over its layer.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_50 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_50, brisane::SceneScript)
public:
    double _Block1 = 0;

    static constexpr int KEPT_ON_TOP = 8;

    void init() override;
};

} // namespace scripts
