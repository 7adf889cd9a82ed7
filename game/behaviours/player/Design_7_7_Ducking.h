#pragma once
// The player ducks while the duck control is held on the ground.

#include <string>

#include "game/behaviours/SharedNames.h"
#include "game/behaviours/player/HeldPose.h"

namespace scripts {

class Design_7_7_Ducking : public HeldPose {
    SCRIPT_CLASS(Design_7_7_Ducking, HeldPose)
public:
    std::string _DuckKey;
    std::string _DuckRightAnimation, _DuckLeftAnimation;
    std::string _AnimationCategory = "Ducking";


protected:
    Pose pose() override { return {_DuckKey, _DuckRightAnimation, _DuckLeftAnimation, _AnimationCategory, actor_value::IsDucking}; }
};

} // namespace scripts
