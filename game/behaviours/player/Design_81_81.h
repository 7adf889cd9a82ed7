#pragma once
// An actor that chases its target's centre and records every step whether
// it stands to the right of it ("Looking Right").

#include <string>

#include "game/behaviours/player/Chaser.h"

namespace scripts {

class Design_81_81 : public TargetChaser {
    SCRIPT_CLASS(Design_81_81, TargetChaser)
public:
    bool _LookingRight = false;
    std::string _Right0;
    std::string _Left0;

    void init() override;
};

} // namespace scripts
