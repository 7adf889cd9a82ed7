#pragma once
// The sky arena of the coin-dodging minigame (its copy under another ID): scrolling
// backgrounds that speed up after six seconds, and from then on a random
// obstacle (or none) from the right edge every 800 ms.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_110 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_110, brisane::SceneScript)
public:
    double _Layout = 0;

    void init() override;
};

} // namespace scripts
