#pragma once
// The nurikabe wall: while stable it looks "Worried" when "Coin" reaches its
// value and "Solid" below it; touched by an actor of group 8 while "Coin"
// reaches the value, it pops and is gone two seconds later.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_380_380_NurikabeBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_380_380_NurikabeBehaviour, brisane::ActorScript)
public:
    double _BlockValue = 0;
    double _BlockXPosition = 0; // carried for the data
    double _BlockYPosition = 0; // carried for the data
    std::string _Unstable;      // carried for the data
    bool _Stable = false;

    void init() override;
};

} // namespace scripts
