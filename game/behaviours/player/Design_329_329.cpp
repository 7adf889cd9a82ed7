/*
 * Supplies the target choice and the goal point to the inherited camera follower, which does the
 * moving.
 */
#include "game/behaviours/player/Design_329_329.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr double GOAL_BELOW = 20; // pixels below the target's centre
} // namespace

// The floor is a base class member, so it is assigned in the body, after the base constructor has
// run.
Design_329_329::Design_329_329(brisane::Actor* a) : EasedCameraFollower(a) { _MinimumEasingSpeed = 15; }

void Design_329_329::chooseStartTarget() { set(_TargetActor, _OriginalTargetActor); }

// Y grows downward, so adding moves the goal below the centre: a centre at 100 gives 120.
void Design_329_329::aim()
{
    set(_PlayerX, _TargetActor->getXCenter());
    set(_PlayerY, _TargetActor->getYCenter() + GOAL_BELOW);
}

// The second target may be unset, so it is tested before being asked whether it is on screen;
// unset or off screen, the original target is chosen.
void Design_329_329::chooseTarget()
{
    set(_TargetActor, _SecondTargetActor && _SecondTargetActor->isOnScreen() ? _SecondTargetActor
                                                                              : _OriginalTargetActor);
}

const fw::ClassInfo& Design_329_329::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_329_329");
        declareCamera(b);
        b.attribute("Dura Zaru", BR_MEMBER(_SecondTargetActor)).attribute("Player", BR_MEMBER(_OriginalTargetActor));
        return b.build();
    }();
    return info;
}

} // namespace scripts
