#pragma once
// Boss House Intro: a still room. Past x 220 the player is stopped, the
// screen shakes, debris falls and the foot comes down; 7 s later the game
// cuts to the foot's arena.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_88 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_88, brisane::SceneScript)
public:
    bool _BandageOneKilled = false;
    bool _BandageTwoKilled = false;
    bool _BandageThreeKilled = false;
    bool _BossDefeated = false;
    double _Stage = 3;

    void init() override;
};

} // namespace scripts
