#pragma once
// Boss01: the fight against the bath-house foot. Three bandages to wash off,
// then the foot flies off and the arena opens; the exit leaves the path reveal
// "Boss 01 CUT" for the world map on the first clear.

#include <string>

#include "engine/behavior/SceneScript.h"
#include "game/scenes/levels/BandageFight.h"

namespace scripts {

class SceneEvents_34 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_34, brisane::SceneScript)
public:
    bool _BandageOneKilled = false;
    bool _BandageTwoKilled = false;
    bool _BandageThreeKilled = false;
    bool _BossDefeated = false;
    double _Stage = 3;
    std::string _Achievement;

    void init() override;

private:
    BandageFightFields fields()
    {
        return {_BandageOneKilled, _BandageTwoKilled, _BandageThreeKilled, _BossDefeated, _Stage};
    }
};

} // namespace scripts
