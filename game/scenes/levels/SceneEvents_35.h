#pragma once
// Boss01 Intro: a short walk under a still camera. Past x 220 the player is
// stopped and looks up, the screen shakes, debris falls and the foot drops
// into view; 7 s later the game cuts to the foot's arena.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_35 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_35, brisane::SceneScript)
public:
    bool _BandageOneKilled = false;
    bool _BandageTwoKilled = false;
    bool _BandageThreeKilled = false;
    bool _BossDefeated = false;
    double _Stage = 3;
    bool _LookingUp = false;

    void init() override;
};

} // namespace scripts
