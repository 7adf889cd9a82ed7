#pragma once
// Walking: the left and right controls push the actor up to a maximum
// walking speed; keeps "Facing Right?", the walk, push and idle animations
// (through the animation manager) and the pushing flags; friction off while
// a direction is held. Its custom blocks let other behaviours read and
// change its limits.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
}

namespace scripts {

class Design_8_8_Walking : public brisane::ActorScript {
    SCRIPT_CLASS(Design_8_8_Walking, brisane::ActorScript)
public:
    std::string _MoveRightKey, _MoveLeftKey;
    double _Acceleration = 85;
    double _MaxWalkingSpeed = 20;
    bool _LimitSpeed = false;
    std::string _WalkRightAnimation, _WalkLeftAnimation, _IdleRightAnimation, _IdleLeftAnimation;
    bool _PreventWalking = false;
    fw::ArrayPtr _DisableStatuses = fw::newArray();
    std::string _AnimationCategory = "Walking";
    bool _Pushing = false;
    std::string _PushRightAnimation, _PushLeftAnimation;
    bool _PushingLeft = false;
    std::string _JumpKey, _DuckKey, _LookUpKey;

    void init() override;

    void _customBlock_SlowToMax(double factor);
    void _customBlock_LimitSpeed(bool flag);
    void _customBlock_PreventWalk(bool flag);
    double _customBlock_GetMaxWalkSpeed();
    void _customBlock_MaxWalkSpeed(double speed);
    double _customBlock_GetWalkAccel();
    void _customBlock_WalkAccel(double acceleration);
    bool _customBlock_AtMaxWalkingSpeed();

private:
    void update();
    // Walks one way (1 right, -1 left); false when the step ends early at the maximum speed.
    bool walk(int direction);
    void pushing(const std::shared_ptr<brisane::Collision>& c, bool wall);
};

} // namespace scripts
