#pragma once
// The player looks up while the up control is held on the ground. Its
// category has no useful default: the data gives "Look Up", the text that
// walking and jumping recognise.

#include <string>

#include "game/behaviours/SharedNames.h"
#include "game/behaviours/player/HeldPose.h"

namespace scripts {

class Design_1219_1219 : public HeldPose {
    SCRIPT_CLASS(Design_1219_1219, HeldPose)
public:
    std::string _UpKey;
    std::string _UpRightAnimation, _UpLeftAnimation;
    std::string _AnimationCategory;


protected:
    Pose pose() override { return {_UpKey, _UpRightAnimation, _UpLeftAnimation, _AnimationCategory, actor_value::IsLookingUp}; }
};

} // namespace scripts
