#pragma once
// The player ducks while the duck control is held on the ground.

#include <string>

#include "game/behaviours/player/HeldPose.h"

namespace scripts {

class Design_7_7_Ducking : public HeldPose {
    FW_CLASS_INFO
public:
    std::string _DuckKey;
    std::string _DuckRightAnimation, _DuckLeftAnimation;
    std::string _AnimationCategory = "Ducking";

    explicit Design_7_7_Ducking(brisane::Actor* actor);

protected:
    Pose pose() override { return {_DuckKey, _DuckRightAnimation, _DuckLeftAnimation, _AnimationCategory, "Is Ducking?"}; }
};

} // namespace scripts
