#pragma once
// The two-target eased camera: its follower heads for a point 20 pixels
// below the centre of its target, which is the second target ("Dura Zaru")
// while that is on screen and the player target ("Player") otherwise. It
// always starts on the player target.

#include <memory>

#include "game/behaviours/player/EasedCameraFollower.h"

namespace scripts {

class Design_329_329 : public EasedCameraFollower {
    SCRIPT_CLASS(Design_329_329, EasedCameraFollower)
public:
    explicit Design_329_329(brisane::Actor* actor);

    std::shared_ptr<brisane::Actor> _SecondTargetActor;
    std::shared_ptr<brisane::Actor> _OriginalTargetActor;

protected:
    void chooseStartTarget() override;
    bool startsOnTarget() const override { return true; }
    void aim() override;
    bool choosesTarget() const override { return true; }
    void chooseTarget() override;
};

} // namespace scripts
