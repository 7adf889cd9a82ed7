#pragma once
// The boom block: landed on by a player while "Coin" reaches its value, it
// pushes the lander down, shrinks and is gone 100 ms later.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_67_67_BoomBlock : public brisane::ActorScript {
    SCRIPT_CLASS(Design_67_67_BoomBlock, brisane::ActorScript)
public:
    double _BlockValue = 0;
    std::string _Shrink;
    double _BlockXPosition = 0; // carried for the data
    double _BlockYPosition = 0; // carried for the data

    void init() override;
};

} // namespace scripts
