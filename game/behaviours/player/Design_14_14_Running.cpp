/*
 * Drives a run as a small state machine on top of the walking behaviour, which it reads and
 * retunes through say. _KeyReleased marks whether a run may start, saved_ whether there are
 * walking values to put back, and _AtFullSpeed whether the higher limit is in force. Each step,
 * update handles start, end and missing direction in that order, then picks the animation and
 * counts toward full speed. The collision listener supplies the push flags that the animation
 * choice uses up.
 */
#include "game/behaviours/player/Design_14_14_Running.h"

#include <cmath>

#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {


namespace {
constexpr int PUSHABLE_GROUP = 4;
} // namespace


void Design_14_14_Running::init()
{
    // Set here whatever value the attribute was given, since a run can start only while it is
    // true.
    _KeyReleased = true;
    const fw::Dynamic autorun = getGameAttribute("Autorun");
    // With "Autorun" on, this behaviour switches itself off; the listeners are added all the same.
    if (autorun.isBool() && autorun.asBool()) disableThisBehavior();
    addWhenUpdatedListener(nullptr, [this] { update(); });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> c) { collided(c); });
}

void Design_14_14_Running::update()
{
    // Freezes the whole state: a run key let go in the meantime is dealt with on the first step
    // that gets past this line.
    if (_PreventRunning || isTransitioning()) return;
    brisane::Actor& a = *actor;
    // Run start: both walking values are read before anything is committed.
    if (isKeyDown(_RunKey) && _KeyReleased && valueIsTrue(actor_value::OnGround)) {
        // _KeyReleased allows one start per key press. A second start during the run would read
        // the running values and store them as the walking ones.
        const fw::Dynamic accel = say(behavior_name::Walking, "_customBlock_GetWalkAccel");
        const fw::Dynamic maxSpeed = say(behavior_name::Walking, "_customBlock_GetMaxWalkSpeed");
        // _KeyReleased is still true here, so the next step tries again while the key is held.
        if (!accel.isNumber() || !maxSpeed.isNumber()) return;
        a.setActorValue(actor_value::IsRunning, true);
        set(_KeyReleased, false);
        set(_OldAccel, accel.asFloat());
        set(_OldMaxSpeed, maxSpeed.asFloat());
        saved_ = true;
        say(behavior_name::Walking, "_customBlock_WalkAccel", _Acceleration);
        say(behavior_name::Walking, "_customBlock_MaxWalkSpeed", _MidRunSpeed);
        // Animation and speed count begin with the next step.
        return;
    }
    // Run end.
    if (!_KeyReleased && !isKeyDown(_RunKey)) {
        set(_PushingLeft, false);
        set(_Pushing, false);
        a.setActorValue(actor_value::IsRunning, false);
        player::clearAnimCat(actor, _AnimationCategory);
        set(_AtFullSpeed, false);
        set(_KeyReleased, true);
        set(_ElapsedTime, 0.0);
        // Without stored values the fields may still hold their initial 0, which must not be sent
        // as acceleration and limit.
        if (saved_) {
            saved_ = false;
            say(behavior_name::Walking, "_customBlock_WalkAccel", _OldAccel);
            say(behavior_name::Walking, "_customBlock_MaxWalkSpeed", _OldMaxSpeed);
        }
    }
    // No direction held.
    if (!isKeyDown(_RightKey) && !isKeyDown(_LeftKey)) {
        // Leaves _KeyReleased and the running values in "Walking" as they are, so the run can go
        // on when a direction is pressed again with the run key still held.
        a.setActorValue(actor_value::IsRunning, false);
        player::clearAnimCat(actor, _AnimationCategory);
        set(_AtFullSpeed, false);
        set(_PushingLeft, false);
        set(_Pushing, false);
        return;
    }
    // Brings the value back for such a resumed run, which does not pass through the start above.
    if (isKeyDown(_RunKey) && (isKeyDown(_LeftKey) || isKeyDown(_RightKey))) a.setActorValue(actor_value::IsRunning, true);
    if (!valueIsTrue(actor_value::IsRunning)) return;
    // Comes before the speed tests, so it sees _AtFullSpeed as the previous step left it.
    _customEvent_SetAnimation();
    const double speed = std::abs(a.getXVelocity());
    // Once the time is reached, a speed of 30 with the default limits of 25 and 35 clears the flag
    // here and sets it again below, sending the full limit once more.
    if (speed < _MaxRunSpeed) set(_AtFullSpeed, false);
    // A step below the middle speed is not counted, but the count is kept; it returns to 0 when
    // the run key is let go.
    if (speed < _MidRunSpeed) return;
    set(_ElapsedTime, _ElapsedTime + 1);
    // _ElapsedTime counts steps, so the seconds are converted: 0.4 s at a step of 10 ms makes 40
    // steps.
    if (_ElapsedTime < _TimeToMaxSpeed * 1000 / getStepSize()) return;
    if (!_AtFullSpeed) {
        set(_AtFullSpeed, true);
        say(behavior_name::Walking, "_customBlock_MaxWalkSpeed", _MaxRunSpeed);
    }
}

// Picks by facing side, with slipping before pushing before plain running. It does nothing without
// a held direction or off the ground, which leaves the last request in place.
void Design_14_14_Running::_customEvent_SetAnimation()
{
    brisane::Actor& a = *actor;
    if (!isKeyDown(_RightKey) && !isKeyDown(_LeftKey)) return;
    if (!valueIsTrue(actor_value::OnGround)) return;
    std::string animation;
    if (valueIsTrue(actor_value::FacingRight)) {
        // A slip means the held direction opposes the movement: with the right key held, an x
        // velocity of -3 slips and one of -0.5 does not.
        if (isKeyDown(_RightKey) && a.getXVelocity() <= -1 && _CanSlide) {
            animation = _SlipRightAnimation;
        } else if (_Pushing) {
            set(_Pushing, false);
            // The push flag is used up here, so the push animation lasts only while collisions
            // keep raising it; a slip leaves the flag for a later step.
            animation = _PushRightAnimation;
        } else {
            animation = _AtFullSpeed ? _FullRunRightAnimation : _RunRightAnimation;
        }
    } else {
        if (isKeyDown(_LeftKey) && a.getXVelocity() >= 1 && _CanSlide) {
            animation = _SlipLeftAnimation;
        } else if (_PushingLeft) {
            set(_PushingLeft, false);
            animation = _PushLeftAnimation;
        } else {
            // Reversed against the right side: the full-run animation below full speed.
            animation = _AtFullSpeed ? _RunLeftAnimation : _FullRunLeftAnimation;
        }
    }
    player::loopAnim(actor, animation, RUNNING_CATEGORY);
}

void Design_14_14_Running::collided(const std::shared_ptr<brisane::Collision>& c)
{
    if (!c) return;
    auto group = getActorGroup(PUSHABLE_GROUP);
    if (!player::otherActorIn(*c, group)) return;
    // The group is also checked for the shape that was touched, so both tests have to agree before
    // a push is noted.
    if (internalGetGroup(c->otherActor, c->otherShape, c) != group) return;
    // Nothing else in this class raises these two flags.
    player::notePush(*this, *c, _Pushing, _PushingLeft);
}

const fw::ClassInfo& Design_14_14_Running::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_14_14_Running")
                                          .attribute("Prevent Running?", BR_MEMBER(_PreventRunning))
                                          .attribute("Run Key", BR_MEMBER(_RunKey))
                                          .attribute("Key Released?", BR_MEMBER(_KeyReleased))
                                          .attribute("Old Accel", BR_MEMBER(_OldAccel))
                                          .attribute("Old Max Speed", BR_MEMBER(_OldMaxSpeed))
                                          .attribute("At Full Speed?", BR_MEMBER(_AtFullSpeed))
                                          .attribute("Elapsed Time", BR_MEMBER(_ElapsedTime))
                                          .attribute("Acceleration", BR_MEMBER(_Acceleration))
                                          .attribute("Mid Run Speed", BR_MEMBER(_MidRunSpeed))
                                          .attribute("Max Run Speed", BR_MEMBER(_MaxRunSpeed))
                                          .attribute("Right Key", BR_MEMBER(_RightKey))
                                          .attribute("Left Key", BR_MEMBER(_LeftKey))
                                          .attribute("Time To Max Speed", BR_MEMBER(_TimeToMaxSpeed))
                                          .attribute("Can Slide?", BR_MEMBER(_CanSlide))
                                          .attribute("Run Right Animation", BR_MEMBER(_RunRightAnimation))
                                          .attribute("Run Left Animation", BR_MEMBER(_RunLeftAnimation))
                                          .attribute("Slip Right Animation", BR_MEMBER(_SlipRightAnimation))
                                          .attribute("Slip Left Animation", BR_MEMBER(_SlipLeftAnimation))
                                          .attribute("Full Run Right Animation", BR_MEMBER(_FullRunRightAnimation))
                                          .attribute("Full Run Left Animation", BR_MEMBER(_FullRunLeftAnimation))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .attribute("Pushing Right", BR_MEMBER(_Pushing))
                                          .attribute("Pushing Left", BR_MEMBER(_PushingLeft))
                                          .attribute("Push Left Animation", BR_MEMBER(_PushLeftAnimation))
                                          .attribute("Push Right Animation", BR_MEMBER(_PushRightAnimation))
                                          .method(BR_MEMBER(_customEvent_SetAnimation))
                                          .build();
    return info;
}

} // namespace scripts
