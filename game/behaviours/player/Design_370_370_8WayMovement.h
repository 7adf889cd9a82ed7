#pragma once
// "8 Way Movement": the actor moves in eight directions at a constant
// speed, read each step from four controls (or from the MoveUp, MoveDown,
// MoveLeft and MoveRight events sent before the step), diagonals slowed by
// the square root of 2, and shows the walking animation of its direction,
// or the idle one of the direction it walked last once it stands.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_370_370_8WayMovement : public brisane::ActorScript {
    SCRIPT_CLASS(Design_370_370_8WayMovement, brisane::ActorScript)
public:
    std::string _IdleNW, _IdleSE, _IdleSW;
    double _Speed = 30;
    std::string _UpControl, _DownControl, _LeftControl, _RightControl;
    double _MoveX = 0, _MoveY = 0; // this step's direction: -1, 0 or 1 (y down)
    bool _NormalizeDiagonalSpeed = true;
    double _Sqrt2 = 0;
    bool _StopTurningWhileMoving = true;
    bool _UseControls = true;
    bool _UseAnimations = true;
    std::string _UpAnimationIdle, _UpAnimation, _DownAnimationIdle, _DownAnimation;
    std::string _LeftAnimationIdle, _LeftAnimation, _RightAnimationIdle, _RightAnimation;
    bool _PreferVerticalAnimtations = false; // carried as data only
    std::string _WalkNE, _WalkSE, _WalkSW, _WalkNW, _IdleNE;

    void init() override;
    void _customEvent_MoveUp() { set(_MoveY, -1.0); }
    void _customEvent_MoveDown() { set(_MoveY, 1.0); }
    void _customEvent_MoveLeft() { set(_MoveX, -1.0); }
    void _customEvent_MoveRight() { set(_MoveX, 1.0); }

private:
    void step();
    void animate();
};

} // namespace scripts
