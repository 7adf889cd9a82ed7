#pragma once
// Walks its actor in four directions at one speed while a direction control
// is held: left before right, either before down, down before up; a step
// sets one axis and keeps the other, and no control held stops both.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_369_369_MapMovement : public brisane::ActorScript {
    SCRIPT_CLASS(Design_369_369_MapMovement, brisane::ActorScript)
public:
    std::string _Left;
    std::string _Right;
    std::string _Up;
    std::string _Down;
    std::string _UpWalk;
    std::string _DownWalk;
    std::string _DownIdle;
    std::string _LeftWalk;
    std::string _LeftIdle;
    std::string _UpIdle;
    std::string _RightWalk;
    std::string _RightIdle;
    double _WalkSpeed = 0;

    void init() override;
};

} // namespace scripts
