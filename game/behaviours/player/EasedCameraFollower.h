#pragma once
// What the three eased cameras share. Each sits on an actor of its own, the
// follower, with the player as its target: at set-up it takes the camera
// from the player ("Camera Follow Player" off), then every step it chases
// the goal point of the previous step, picks the next goal (and, for one of
// them, the target), centres the view on the follower and, once the target
// has dropped below the scene, switches itself off and removes the follower.

#include <memory>

#include "game/behaviours/player/Chaser.h"

namespace scripts {

class EasedCameraFollower : public TargetChaser {
public:
    using TargetChaser::TargetChaser;

    bool _PlayerinMotion = false;
    double _XOffset = 0;
    double _YOffset = 0;
    double _PlayerX = 0;
    double _PlayerY = 0;
    bool _CameraStartOnPlayer = true; // declared by the followers that read it

    void init() override;

    // The attribute lines shared by the three, in their order.
    template <class C> static void declareCamera(brisane::ScriptBuilder<C>& b);

protected:
    // Before the set-up proper: the two-target camera picks its target.
    virtual void chooseStartTarget() {}
    virtual bool startsOnTarget() const { return _CameraStartOnPlayer; }
    // Sets "Player X" and "Player Y" from the target.
    virtual void aim() = 0;
    // The two-target camera chooses its target every step, after the goal.
    virtual bool choosesTarget() const { return false; }
    virtual void chooseTarget() {}
};

template <class C> void EasedCameraFollower::declareCamera(brisane::ScriptBuilder<C>& b)
{
    declareTargetChase(b);
    b.attribute("Player in Motion", "_PlayerinMotion", own<C>(&EasedCameraFollower::_PlayerinMotion))
        .attribute("X Offset", "_XOffset", own<C>(&EasedCameraFollower::_XOffset))
        .attribute("Y Offset", "_YOffset", own<C>(&EasedCameraFollower::_YOffset))
        .attribute("Player X", "_PlayerX", own<C>(&EasedCameraFollower::_PlayerX))
        .attribute("Player Y", "_PlayerY", own<C>(&EasedCameraFollower::_PlayerY));
}

} // namespace scripts
