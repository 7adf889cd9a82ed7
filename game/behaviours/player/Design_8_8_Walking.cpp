/*
 * Turns the held direction into a push, a facing, an animation and a friction setting, once per
 * step. update() picks the direction and walk() applies it, asking the maximum speed block whether
 * a push is still due. Collision listeners raise the pushing flags between steps, and walk() reads
 * them to choose between push and walk animations. The custom blocks change the same speed and
 * acceleration fields that the next step reads.
 */
#include "game/behaviours/player/Design_8_8_Walking.h"

#include <cmath>

#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {


namespace {
constexpr int PUSHABLE_GROUP = 4;
constexpr int TERRAIN_GROUP = 1;
constexpr int NO_WALL_PUSH_GROUP = 8;
constexpr double WALL_REACH = 30; // a wall's top lies less than this below the actor's top
} // namespace


// Starts the actor facing right, at rest and not pushing, whatever the flags held before.
void Design_8_8_Walking::init()
{
    actor->setActorValue(actor_value::FacingRight, true);
    set(_Pushing, false);
    set(_PushingLeft, false);
    actor->setXVelocity(0);
    // The type is checked before asBool, so an attribute that is unset or not a boolean counts as
    // no autorun. With autorun on, both walk animations are replaced and the maximum is raised by
    // half, from the default 20 to 30.
    const fw::Dynamic autorun = getGameAttribute("Autorun");
    if (autorun.isBool() && autorun.asBool()) {
        set(_WalkRightAnimation, "Run Right");
        set(_WalkLeftAnimation, "Run Left");
        set(_MaxWalkingSpeed, _MaxWalkingSpeed * 1.5);
    }
    addWhenUpdatedListener(nullptr, [this] { update(); });
    // Pressing this control drops both pushing flags; its release is ignored.
    addKeyStateListener("action1", [this](bool pressed) {
        if (!pressed) return;
        set(_PushingLeft, false);
        set(_Pushing, false);
    });
    // The same collision is tested twice, first against the pushable group and then against
    // terrain, since each has its own conditions.
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> c) { pushing(c, false); });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> c) { pushing(c, true); });
}

// Facing, friction and animation are settled before the speed test, so they are right even on a
// step that ends without a push.
bool Design_8_8_Walking::walk(int direction)
{
    const bool right = direction > 0;
    if (right) {
        set(_PushingLeft, false);
        // Must be set before the speed test below, which reads the facing to decide which sign of
        // the limit applies.
        actor->setActorValue(actor_value::FacingRight, true);
    } else {
        actor->setActorValue(actor_value::FacingRight, false);
        set(_Pushing, false);
    }
    // Friction would work against the push; update() restores it once both controls are up.
    actor->setFriction(0);
    // In the air no animation is requested here.
    if (valueIsTrue(actor_value::OnGround)) {
        const std::string& animation = right ? (_Pushing ? _PushRightAnimation : _WalkRightAnimation)
                                             : (_PushingLeft ? _PushLeftAnimation : _WalkLeftAnimation);
        player::loopAnim(actor, animation, _AnimationCategory);
    }
    // Sent by name, so the answer comes back as a dynamic value and has to be converted. This call
    // can also cut the velocity when the speed limit is on.
    if (asBoolean(say(behavior_name::Walking, "_customBlock_AtMaxWalkingSpeed")))
        return false;
    // The direction, 1 or -1, gives the push its sign.
    actor->push(direction, 0, _Acceleration);
    return true;
}

// Holding both controls, or one while the animation category is not free, matches no branch: there
// is no push, and friction and animation stay as the last step left them.
void Design_8_8_Walking::update()
{
    if (isTransitioning()) return;
    const bool r = isKeyDown(_MoveRightKey), l = isKeyDown(_MoveLeftKey);
    if (r && !l && player::categoryFree(actor)) {
        // Ending here at full speed also skips the airborne reset of the pushing flags at the
        // bottom.
        if (!walk(1)) return;
    } else if (isKeyDown(_MoveLeftKey) && !isKeyDown(_MoveRightKey) && player::categoryFree(actor)) {
        if (!walk(-1)) return;
    } else if (!isKeyDown(_MoveRightKey) && !isKeyDown(_MoveLeftKey)) {
        set(_Pushing, false);
        set(_PushingLeft, false);
        // Brings the actor to rest now that nothing pushes it.
        actor->setFriction(1);
        if (valueIsTrue(actor_value::OnGround))
            player::loopAnim(actor, valueIsTrue(actor_value::FacingRight) ? _IdleRightAnimation : _IdleLeftAnimation,
                             _AnimationCategory);
    }
    // Pushing counts only on the ground, so flags left from before a jump or fall are dropped.
    if (!valueIsTrue(actor_value::OnGround)) {
        set(_Pushing, false);
        set(_PushingLeft, false);
    }
}

// Runs the shared group test first, then the checks for the kind asked for, and notes a push only
// if all pass.
void Design_8_8_Walking::pushing(const std::shared_ptr<brisane::Collision>& c, bool wall)
{
    if (!c) return;
    auto group = getActorGroup(wall ? TERRAIN_GROUP : PUSHABLE_GROUP);
    if (!player::otherActorIn(*c, group)) return;
    if (wall) {
        // Both tops are rounded to whole pixels and y grows downwards. With the actor at 100, a
        // wall top at 120 passes because 130 > 120, but one at 130 or lower down fails, which
        // keeps the floor underfoot from counting as a wall.
        if (!(std::floor(actor->getY() + 0.5) + WALL_REACH > std::floor(c->otherActor->getY() + 0.5))) return;
        // The group is looked up for the shape that was hit, so a piece of terrain can be exempt
        // from pushing.
        if (internalGetGroup(c->otherActor, c->otherShape, c) == getActorGroup(NO_WALL_PUSH_GROUP)) return;
    } else if (internalGetGroup(c->otherActor, c->otherShape, c) != group) {
        return;
    }
    player::notePush(*this, *c, _Pushing, _PushingLeft);
}

// Scales the speed once per call instead of clamping it, and keeps its sign. With maximum 20 and
// factor 0.9, a velocity of -40 becomes -36, and repeated calls bring it down further. A small
// factor can land well under the maximum: 0.1 gives -4.
void Design_8_8_Walking::_customBlock_SlowToMax(double factor)
{
    const double vx = actor->getXVelocity();
    if (std::abs(vx) > _MaxWalkingSpeed) actor->setXVelocity(vx * factor);
}

void Design_8_8_Walking::_customBlock_LimitSpeed(bool flag) { set(_LimitSpeed, flag); }
void Design_8_8_Walking::_customBlock_PreventWalk(bool flag) { set(_PreventWalking, flag); }
// Includes the autorun increase once init has applied it.
double Design_8_8_Walking::_customBlock_GetMaxWalkSpeed() { return _MaxWalkingSpeed; }
void Design_8_8_Walking::_customBlock_MaxWalkSpeed(double speed)
{
    set(_MaxWalkingSpeed, speed);
}
double Design_8_8_Walking::_customBlock_GetWalkAccel() { return _Acceleration; }
// Takes effect at the next push, since walk() reads the field each time.
void Design_8_8_Walking::_customBlock_WalkAccel(double acceleration)
{
    set(_Acceleration, acceleration);
}

// Tests only the speed in the facing direction. Facing right with maximum 20, 19 gives false and
// 20 gives true; a velocity of -30 also gives false, so the actor can still be pushed round after
// turning.
bool Design_8_8_Walking::_customBlock_AtMaxWalkingSpeed()
{
    const double vx = actor->getXVelocity();
    if (valueIsTrue(actor_value::FacingRight)) {
        if (vx < _MaxWalkingSpeed) return false;
        // With the limit on, asking also changes the actor: 35 is cut to 20. With it off, the
        // excess speed stays and only the push is withheld.
        if (_LimitSpeed) actor->setXVelocity(_MaxWalkingSpeed);
        return true;
    }
    if (vx > -_MaxWalkingSpeed) return false;
    if (_LimitSpeed) actor->setXVelocity(-_MaxWalkingSpeed);
    return true;
}

// The attribute texts differ from the field names in places: "Pushing Right" is _Pushing. Listing
// the blocks as methods publishes them by name, the way walk() addresses the speed test.
const fw::ClassInfo& Design_8_8_Walking::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_8_8_Walking")
                                          .attribute("Move Right Key", BR_MEMBER(_MoveRightKey))
                                          .attribute("Move Left Key", BR_MEMBER(_MoveLeftKey))
                                          .attribute("Acceleration", BR_MEMBER(_Acceleration))
                                          .attribute("Max Walking Speed", BR_MEMBER(_MaxWalkingSpeed))
                                          .attribute("Limit Speed?", BR_MEMBER(_LimitSpeed))
                                          .attribute("Walk Right Animation", BR_MEMBER(_WalkRightAnimation))
                                          .attribute("Walk Left Animation", BR_MEMBER(_WalkLeftAnimation))
                                          .attribute("Idle Right Animation", BR_MEMBER(_IdleRightAnimation))
                                          .attribute("Idle Left Animation", BR_MEMBER(_IdleLeftAnimation))
                                          .attribute("Prevent Walking?", BR_MEMBER(_PreventWalking))
                                          .attribute("Disable Statuses", BR_MEMBER(_DisableStatuses))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .attribute("Pushing Right", BR_MEMBER(_Pushing))
                                          .attribute("Push Right Animation", BR_MEMBER(_PushRightAnimation))
                                          .attribute("Push Left Animation", BR_MEMBER(_PushLeftAnimation))
                                          .attribute("Pushing Left", BR_MEMBER(_PushingLeft))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .attribute("Duck Key", BR_MEMBER(_DuckKey))
                                          .attribute("Look Up Key", BR_MEMBER(_LookUpKey))
                                          .method(BR_MEMBER(_customBlock_SlowToMax))
                                          .method(BR_MEMBER(_customBlock_LimitSpeed))
                                          .method(BR_MEMBER(_customBlock_PreventWalk))
                                          .method(BR_MEMBER(_customBlock_GetMaxWalkSpeed))
                                          .method(BR_MEMBER(_customBlock_MaxWalkSpeed))
                                          .method(BR_MEMBER(_customBlock_GetWalkAccel))
                                          .method(BR_MEMBER(_customBlock_WalkAccel))
                                          .method(BR_MEMBER(_customBlock_AtMaxWalkingSpeed))
                                          .build();
    return info;
}

} // namespace scripts
