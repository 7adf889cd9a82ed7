#pragma once
// The wood block: landed on by a player while "Coin" reaches its value, it
// pushes the lander down and breaks; 100 ms later it bursts into three
// splinters with a crack and is gone.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_63_63_WoodBlock : public brisane::ActorScript {
    SCRIPT_CLASS(Design_63_63_WoodBlock, brisane::ActorScript)
public:
    double _BlockValue = 0;
    std::string _Break;
    double _BlockXPosition = 0; // carried for the data
    double _BlockYPosition = 0; // carried for the data

    void init() override;

private:
    void burst();
};

} // namespace scripts
