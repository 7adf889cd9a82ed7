#pragma once
// Boss House: the same fight as Boss01 in the house; its exit records "Boss 01
// Beat" itself on the first clear.

#include <string>

#include "engine/behavior/SceneScript.h"
#include "game/scenes/levels/BandageFight.h"

namespace scripts {

class SceneEvents_89 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_89, brisane::SceneScript)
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
