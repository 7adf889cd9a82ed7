/*
 * Decides each step whether an airborne actor is falling, by comparing its height with the
 * previous step and with the last ground height. update runs the check while the actor is off the
 * ground, turns _CanFall into the "is falling" value and the animation request, and records the
 * heights last. Y grows downward.
 */
#include "game/behaviours/player/Design_12_12_Falling.h"

#include <cmath>

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {



void Design_12_12_Falling::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
}

void Design_12_12_Falling::_customEvent_CheckFalling()
{
    const double y = actor->getY();
    // Not moving down, or sliding on a wall, ends a fall at once. The margin matters only before a
    // fall has begun: with _GroundY 100, a descent to 103 leaves _CanFall false and one to 104
    // sets it. Once set, it stays set without another look at the margin.
    if (y <= _OldY)
        set(_CanFall, false);
    else if (valueIsTrue(actor_value::IsWallSliding))
        set(_CanFall, false);
    else if (!_CanFall && std::abs(_GroundY - y) <= GROUND_MARGIN)
        return;
    else
        set(_CanFall, true);
}

void Design_12_12_Falling::update()
{
    if (valueIsTrue(actor_value::OnGround)) {
        player::clearAnimCat(actor, _AnimationCategory);
    } else {
        _customEvent_CheckFalling();
        if (!_CanFall) {
            player::clearAnimCat(actor, _AnimationCategory);
            actor->setActorValue(actor_value::IsFalling, false);
        } else {
            actor->setActorValue(actor_value::IsFalling, true);
            // The facing side is read every step, so a turn in mid-air changes the requested
            // animation.
            player::loopAnim(actor, valueIsTrue(actor_value::FacingRight) ? _FallRightAnimation : _FallLeftAnimation,
                             _AnimationCategory);
        }
    }
    // Stored after the check, which needs the height of the step before; stored earlier, y would
    // equal _OldY and no fall would ever begin.
    const double y = actor->getY();
    set(_OldY, y);
    // Written only on the ground, so in the air it keeps the height the actor left from.
    if (valueIsTrue(actor_value::OnGround)) set(_GroundY, y);
}

const fw::ClassInfo& Design_12_12_Falling::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_12_12_Falling")
                                          .attribute("Old Y", BR_MEMBER(_OldY))
                                          .attribute("Can Fall?", BR_MEMBER(_CanFall))
                                          .attribute("Fall Right Animation", BR_MEMBER(_FallRightAnimation))
                                          .attribute("Fall Left Animation", BR_MEMBER(_FallLeftAnimation))
                                          .attribute("Ground Y", BR_MEMBER(_GroundY))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .method(BR_MEMBER(_customEvent_CheckFalling))
                                          .build();
    return info;
}

} // namespace scripts
