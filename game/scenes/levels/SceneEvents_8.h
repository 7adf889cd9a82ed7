#pragma once
// Sea02: four apparitions that drop in when the player reaches their
// regions, with a music crossover from channel 1 to channel 2, their
// companions, a one-shot trap and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_8 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_8, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
