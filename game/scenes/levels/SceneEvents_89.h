#pragma once
// Boss House: the same fight as Boss01 in the house; its exit records "Boss 01
// Beat" itself on the first clear.

#include "game/scenes/levels/BandageFight.h"

namespace scripts {

class SceneEvents_89 : public BandageFightScene {
    SCRIPT_CLASS(SceneEvents_89, BandageFightScene)
protected:
    std::function<void()> firstClear() override;
};

} // namespace scripts
