#pragma once
// An actor that chases the mouse pointer: always ("Always"), while the
// button is held and stopping when it is up ("WhenPressedElseStop"), or
// while the button is held and drifting on after it (any other text).

#include <string>

#include "game/behaviours/player/Chaser.h"

namespace scripts {

class Design_78_78_FollowtheMouse : public Chaser {
    SCRIPT_CLASS(Design_78_78_FollowtheMouse, Chaser)
public:
    std::string _Follow;

    void init() override;
};

} // namespace scripts
