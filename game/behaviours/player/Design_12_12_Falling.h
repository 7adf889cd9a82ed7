#pragma once
// Falling: an airborne actor moving down more than 3 pixels below the last
// ground height counts as falling ("Is Falling?") and loops the fall
// animation of its facing side; on the ground and while rising the falling
// category is given up.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_12_12_Falling : public brisane::ActorScript {
    SCRIPT_CLASS(Design_12_12_Falling, brisane::ActorScript)
public:
    static constexpr double GROUND_MARGIN = 3; // pixels below the ground height that do not count yet

    double _OldY = 0;
    bool _CanFall = false;
    std::string _FallRightAnimation, _FallLeftAnimation;
    double _GroundY = 0;
    std::string _AnimationCategory = "Falling";

    void init() override;
    void _customEvent_CheckFalling();

private:
    void update();
};

} // namespace scripts
