#pragma once
// The sky arena of the coin-dodging minigame: scrolling
// backgrounds that speed up after six seconds, and from then on a random
// obstacle (or none) from the right edge every 800 ms.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_51 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_51, brisane::SceneScript)
public:
    double _Layout = 0;

    void init() override;
};

} // namespace scripts
