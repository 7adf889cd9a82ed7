#pragma once
// Running: while the run control is held, retunes "Walking": a run started
// on the ground stores the walking acceleration and limit, raises the
// acceleration and sets a middle running speed as the limit, raises the
// limit to the full running speed once the actor has kept the middle speed
// long enough, and puts the stored values back when the control is let go.
// Chooses the run, full-run, slip and push animations.
//
// A run starts only when "Walking" answers both of its values with numbers;
// otherwise nothing of the run is committed, and only values actually
// stored are ever put back.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
}

namespace scripts {

class Design_14_14_Running : public brisane::ActorScript {
    SCRIPT_CLASS(Design_14_14_Running, brisane::ActorScript)
public:
    static constexpr const char* RUNNING_CATEGORY = "Running"; // the category of its loop requests

    bool _PreventRunning = false;
    std::string _RunKey;
    bool _KeyReleased = true;
    double _OldAccel = 0;
    double _OldMaxSpeed = 0;
    bool _AtFullSpeed = false;
    double _ElapsedTime = 0;
    double _Acceleration = 100;
    double _MidRunSpeed = 25;
    double _MaxRunSpeed = 35;
    std::string _RightKey, _LeftKey;
    double _TimeToMaxSpeed = 0.4;
    bool _CanSlide = true;
    std::string _RunRightAnimation, _RunLeftAnimation, _SlipRightAnimation, _SlipLeftAnimation;
    std::string _FullRunRightAnimation, _FullRunLeftAnimation;
    std::string _AnimationCategory = "Running";
    bool _Pushing = false;
    bool _PushingLeft = false;
    std::string _PushLeftAnimation, _PushRightAnimation;

    void init() override;
    void _customEvent_SetAnimation();

private:
    void update();
    void collided(const std::shared_ptr<brisane::Collision>& c);
    bool saved_ = false; // _OldAccel and _OldMaxSpeed hold values read from "Walking"
};

} // namespace scripts
