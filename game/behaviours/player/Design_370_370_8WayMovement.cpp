/*
 * Turns a direction held in _MoveX and _MoveY into a velocity, then picks an animation from the
 * velocity that results. The direction comes from the controls or, with _UseControls off, from
 * events that wrote it earlier. It is zeroed after use, so an event moves the actor for a single
 * step and has to be sent again to keep it going. The walking animation on show doubles as the
 * memory of the last direction, from which the idle one is found.
 */
#include "game/behaviours/player/Design_370_370_8WayMovement.h"

#include <cmath>
#include <utility>

#include "engine/models/Actor.h"

namespace scripts {

void Design_370_370_8WayMovement::init()
{
    set(_Sqrt2, std::sqrt(2.0));
    // _Sqrt2 starts at 0 and is a divisor in the step, so it is filled in before the listener is
    // registered.
    addWhenUpdatedListener(nullptr, [this] { step(); });
}

void Design_370_370_8WayMovement::step()
{
    // Leaving here keeps the velocity and any direction set by an event, which then takes effect
    // in the first step after the transition.
    if (isTransitioning()) return;
    const auto held = [](const std::string& control) { return isKeyDown(control) ? 1.0 : 0.0; };
    // Opposite controls cancel: left and right together give 1 - 1 = 0. With controls in use this
    // overwrites whatever the events set.
    if (_UseControls) {
        set(_MoveX, held(_RightControl) - held(_LeftControl));
        set(_MoveY, held(_DownControl) - held(_UpControl));
    }
    // Two full components would make a diagonal about 1.41 times faster. At speed 30 each axis
    // gets about 21.2 instead, which together make 30 again; a move along one axis keeps the full
    // 30.
    const double scale = _NormalizeDiagonalSpeed && _MoveX != 0 && _MoveY != 0 ? _Speed / _Sqrt2 : _Speed;
    actor->setXVelocity(_MoveX * scale);
    actor->setYVelocity(_MoveY * scale);
    // Spin is stopped only in steps with a direction, so a standing actor may still turn.
    if (_StopTurningWhileMoving && (_MoveX != 0 || _MoveY != 0)) actor->setAngularVelocity(0);
    set(_MoveX, 0.0);
    set(_MoveY, 0.0);
    if (_UseAnimations) animate();
}

// The animation follows the velocity the actor reports, not the keys.
void Design_370_370_8WayMovement::animate()
{
    const double x = actor->getXVelocity(), y = actor->getYVelocity();
    // Standing still gives no direction, so the idle animation is looked up from the walking one
    // still on show.
    if (x == 0 && y == 0) {
        // Pointers are stored so that building the table in each idle step copies no strings. If
        // two walking animations share a name, the earlier row decides.
        const std::pair<const std::string*, const std::string*> idleOf[] = {
            {&_UpAnimation, &_UpAnimationIdle},     {&_DownAnimation, &_DownAnimationIdle},
            {&_LeftAnimation, &_LeftAnimationIdle}, {&_RightAnimation, &_RightAnimationIdle},
            {&_WalkNE, &_IdleNE},                   {&_WalkNW, &_IdleNW},
            {&_WalkSE, &_IdleSE},                   {&_WalkSW, &_IdleSW}};
        const std::string showing = actor->getAnimation();
        for (const auto& [walk, idle] : idleOf)
            if (showing == *walk) return actor->setAnimation(*idle);
        // Reached when no walking animation shows, as when the idle one is already set; it then
        // stays, and the direction last walked is kept.
        return;
    }
    const std::string* walk = nullptr;
    // Both components being zero was dealt with above, so a zero x here means a vertical move. Y
    // grows downward: x = 21 with y = -21 picks _WalkNE.
    if (x == 0) walk = y < 0 ? &_UpAnimation : &_DownAnimation;
    else if (y == 0) walk = x < 0 ? &_LeftAnimation : &_RightAnimation;
    else if (x > 0) walk = y > 0 ? &_WalkSE : &_WalkNE;
    else walk = y > 0 ? &_WalkSW : &_WalkNW;
    actor->setAnimation(*walk);
}

const fw::ClassInfo& Design_370_370_8WayMovement::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_370_370_8WayMovement")
                                          .attribute("Idle NW", BR_MEMBER(_IdleNW))
                                          .attribute("Idle SE", BR_MEMBER(_IdleSE))
                                          .attribute("Idle SW", BR_MEMBER(_IdleSW))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Up Control", BR_MEMBER(_UpControl))
                                          .attribute("Down Control", BR_MEMBER(_DownControl))
                                          .attribute("Left Control", BR_MEMBER(_LeftControl))
                                          .attribute("Right Control", BR_MEMBER(_RightControl))
                                          .attribute("Move X", BR_MEMBER(_MoveX))
                                          .attribute("Move Y", BR_MEMBER(_MoveY))
                                          .attribute("Normalize Diagonal Speed", BR_MEMBER(_NormalizeDiagonalSpeed))
                                          .attribute("Sqrt2", BR_MEMBER(_Sqrt2))
                                          .attribute("Stop Turning While Moving", BR_MEMBER(_StopTurningWhileMoving))
                                          .attribute("Use Controls", BR_MEMBER(_UseControls))
                                          .attribute("Use Animations", BR_MEMBER(_UseAnimations))
                                          .attribute("Up Animation (Idle)", BR_MEMBER(_UpAnimationIdle))
                                          .attribute("Up Animation", BR_MEMBER(_UpAnimation))
                                          .attribute("Down Animation (Idle)", BR_MEMBER(_DownAnimationIdle))
                                          .attribute("Down Animation", BR_MEMBER(_DownAnimation))
                                          .attribute("Left Animation (Idle)", BR_MEMBER(_LeftAnimationIdle))
                                          .attribute("Left Animation", BR_MEMBER(_LeftAnimation))
                                          .attribute("Right Animation (Idle)", BR_MEMBER(_RightAnimationIdle))
                                          .attribute("Right Animation", BR_MEMBER(_RightAnimation))
                                          .attribute("Prefer Vertical Animtations", BR_MEMBER(_PreferVerticalAnimtations))
                                          .attribute("Walk NE", BR_MEMBER(_WalkNE))
                                          .attribute("Walk SE", BR_MEMBER(_WalkSE))
                                          .attribute("Walk SW", BR_MEMBER(_WalkSW))
                                          .attribute("Walk NW", BR_MEMBER(_WalkNW))
                                          .attribute("Idle NE", BR_MEMBER(_IdleNE))
                                          .method(BR_MEMBER(_customEvent_MoveUp))
                                          .method(BR_MEMBER(_customEvent_MoveDown))
                                          .method(BR_MEMBER(_customEvent_MoveLeft))
                                          .method(BR_MEMBER(_customEvent_MoveRight))
                                          .build();
    return info;
}

} // namespace scripts
