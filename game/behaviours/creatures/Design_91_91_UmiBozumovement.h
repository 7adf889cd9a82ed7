#pragma once
// Umibozu: rises with the player who lands on it to a marker, holds that height and walks between markers.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_91_91_UmiBozumovement : public brisane::ActorScript {
    SCRIPT_CLASS(Design_91_91_UmiBozumovement, brisane::ActorScript)
public:
    std::string _RiseUp;
    bool _GoingRight = true;
    std::string _TurnRight;
    std::string _TurnLeft;
    std::string _MoveRight;
    std::string _MoveLeft;
    double _Speed = 0;
    bool _Activated = false;
    double _YPosition = 0;

private:
    // Stops, turns and, 2000 ms later, walks that way.
    void turn(bool right);

    void init() override;
};

} // namespace scripts
