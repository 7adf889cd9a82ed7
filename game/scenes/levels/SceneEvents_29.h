#pragma once
// Cave 02: twenty actors simulated off screen, actor 470 dropped once when
// the player first reaches region 0, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_29 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_29, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
