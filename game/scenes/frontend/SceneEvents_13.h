#pragma once
// "Undecided 01": keeps the scene's actor 1 running while it is off screen.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_13 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_13, brisane::SceneScript)
public:
    static constexpr int KEPT_RUNNING = 1;

    void init() override;
};

} // namespace scripts
