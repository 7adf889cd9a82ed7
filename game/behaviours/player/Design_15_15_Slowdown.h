#pragma once
// Slowdown: damps the actor's x velocity once a step by one of five factors,
// chosen by ground contact, held directions and the ducking and looking-up
// poses; moving on the ground only slows the actor down to the maximum
// walking speed (through "Walking").

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_15_15_Slowdown : public brisane::ActorScript {
    SCRIPT_CLASS(Design_15_15_Slowdown, brisane::ActorScript)
public:
    std::string _RightKey, _LeftKey;
    double _GroundSlowdown = 0.9;
    double _AirSlowdown = 0.99;
    double _DuckingSlowdown = 0.975;
    double _MovingAirSlowdown = 0.975;
    double _MovingGroundSlowdown = 0.9;

    void init() override;

private:
    void update();
};

} // namespace scripts
