#pragma once
// The minigame menu: its music, one of the three coin-dodging arenas drawn
// at random for this visit, "action1" to play there and "enter" to return
// to the title.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_64 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_64, brisane::SceneScript)
public:
    double _LevelNumber = 0;

    static constexpr int MUSIC = 1449, CONFIRM = 497;
    static constexpr int ARENAS[] = {49, 50, 51};

    void init() override;
};

} // namespace scripts
