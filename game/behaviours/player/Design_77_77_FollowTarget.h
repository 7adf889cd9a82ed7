#pragma once
// An actor that chases the centre of its target actor.

#include "game/behaviours/player/Chaser.h"

namespace scripts {

class Design_77_77_FollowTarget : public TargetChaser {
    SCRIPT_CLASS(Design_77_77_FollowTarget, TargetChaser)
public:

    void init() override;
};

} // namespace scripts
