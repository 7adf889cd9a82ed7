#pragma once
// The load screen: a new game over existing progress asks first. "(no)"
// returns to the title; "(yes)" clears the progress and starts the opening.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_86 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_86, brisane::SceneScript)
public:
    static constexpr int CURSOR = 1;
    static constexpr int NO_X = 80, YES_X = 280;
    static constexpr int FONT = 2348;

    void init() override;

    // Clears the player's progress in the game attributes, as a new game
    // starts it; the save keeps the old progress until the game next saves.
    static void resetProgress();
};

} // namespace scripts
