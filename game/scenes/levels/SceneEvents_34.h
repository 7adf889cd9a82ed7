#pragma once
// Boss01: the fight against the bath-house foot. Three bandages to wash off,
// then the foot flies off and the arena opens; the exit leaves the path reveal
// "Boss 01 CUT" for the world map on the first clear.

#include "game/scenes/levels/BandageFight.h"

namespace scripts {

class SceneEvents_34 : public BandageFightScene {
    SCRIPT_CLASS(SceneEvents_34, BandageFightScene)
protected:
    std::function<void()> firstClear() override;
};

} // namespace scripts
