#pragma once
// Boss03 Intro: the player is walked to a mark at x 260; a sound plays, some
// actors go, the screen shakes, a companion runs ahead, and 5 s later the
// game cuts to the boss scene.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_94 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_94, brisane::SceneScript)
public:
    bool _LookingUp = false;
    bool _Cutscene = false;

    void init() override;
};

} // namespace scripts
