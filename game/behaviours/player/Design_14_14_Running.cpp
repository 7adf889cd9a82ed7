#include "game/behaviours/player/Design_14_14_Running.h"

#include <cmath>

#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;
using player::announce;

namespace {
constexpr int PUSHABLE_GROUP = 4;
} // namespace

Design_14_14_Running::Design_14_14_Running(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Prevent Running?", "_PreventRunning"},
        {"Run Key", "_RunKey"},
        {"Key Released?", "_KeyReleased"},
        {"Old Accel", "_OldAccel"},
        {"Old Max Speed", "_OldMaxSpeed"},
        {"At Full Speed?", "_AtFullSpeed"},
        {"Elapsed Time", "_ElapsedTime"},
        {"Acceleration", "_Acceleration"},
        {"Mid Run Speed", "_MidRunSpeed"},
        {"Max Run Speed", "_MaxRunSpeed"},
        {"Right Key", "_RightKey"},
        {"Left Key", "_LeftKey"},
        {"Time To Max Speed", "_TimeToMaxSpeed"},
        {"Can Slide?", "_CanSlide"},
        {"Run Right Animation", "_RunRightAnimation"},
        {"Run Left Animation", "_RunLeftAnimation"},
        {"Slip Right Animation", "_SlipRightAnimation"},
        {"Slip Left Animation", "_SlipLeftAnimation"},
        {"Full Run Right Animation", "_FullRunRightAnimation"},
        {"Full Run Left Animation", "_FullRunLeftAnimation"},
        {"Animation Category", "_AnimationCategory"},
        {"Pushing Right", "_Pushing"},
        {"Pushing Left", "_PushingLeft"},
        {"Push Left Animation", "_PushLeftAnimation"},
        {"Push Right Animation", "_PushRightAnimation"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_14_14_Running::init()
{
    _KeyReleased = true;
    const fw::Dynamic autorun = getGameAttribute("Autorun");
    if (autorun.isBool() && autorun.asBool()) disableThisBehavior();
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> c, fw::ArrayPtr) { collided(c); }));
}

void Design_14_14_Running::update()
{
    if (_PreventRunning || isTransitioning()) return;
    brisane::Actor& a = *actor;
    // Run start: both walking values are read before anything is committed.
    if (isKeyDown(_RunKey) && _KeyReleased && actorFlag(a, "On Ground?")) {
        const fw::Dynamic accel = a.say(player::WALKING, "_customBlock_GetWalkAccel", fw::newArray());
        const fw::Dynamic maxSpeed = a.say(player::WALKING, "_customBlock_GetMaxWalkSpeed", fw::newArray());
        if (!accel.isNumber() || !maxSpeed.isNumber()) return;
        a.setActorValue("Is Running?", true);
        announce(*this, _KeyReleased, "_KeyReleased", false);
        announce(*this, _OldAccel, "_OldAccel", accel.asFloat());
        announce(*this, _OldMaxSpeed, "_OldMaxSpeed", maxSpeed.asFloat());
        saved_ = true;
        a.say(player::WALKING, "_customBlock_WalkAccel", fw::newArray({_Acceleration}));
        a.say(player::WALKING, "_customBlock_MaxWalkSpeed", fw::newArray({_MidRunSpeed}));
        return;
    }
    // Run end.
    if (!_KeyReleased && !isKeyDown(_RunKey)) {
        announce(*this, _PushingLeft, "_PushingLeft", false);
        announce(*this, _Pushing, "_Pushing", false);
        a.setActorValue("Is Running?", false);
        player::clearAnimCat(a, _AnimationCategory);
        announce(*this, _AtFullSpeed, "_AtFullSpeed", false);
        announce(*this, _KeyReleased, "_KeyReleased", true);
        announce(*this, _ElapsedTime, "_ElapsedTime", 0.0);
        if (saved_) {
            saved_ = false;
            a.say(player::WALKING, "_customBlock_WalkAccel", fw::newArray({_OldAccel}));
            a.say(player::WALKING, "_customBlock_MaxWalkSpeed", fw::newArray({_OldMaxSpeed}));
        }
    }
    // No direction held.
    if (!isKeyDown(_RightKey) && !isKeyDown(_LeftKey)) {
        a.setActorValue("Is Running?", false);
        player::clearAnimCat(a, _AnimationCategory);
        announce(*this, _AtFullSpeed, "_AtFullSpeed", false);
        announce(*this, _PushingLeft, "_PushingLeft", false);
        announce(*this, _Pushing, "_Pushing", false);
        return;
    }
    if (isKeyDown(_RunKey) && (isKeyDown(_LeftKey) || isKeyDown(_RightKey))) a.setActorValue("Is Running?", true);
    if (!actorFlag(a, "Is Running?")) return;
    _customEvent_SetAnimation();
    const double speed = std::abs(a.getXVelocity());
    if (speed < _MaxRunSpeed) announce(*this, _AtFullSpeed, "_AtFullSpeed", false);
    if (speed < _MidRunSpeed) return;
    announce(*this, _ElapsedTime, "_ElapsedTime", _ElapsedTime + 1);
    if (_ElapsedTime < _TimeToMaxSpeed * 1000 / getStepSize()) return;
    if (!_AtFullSpeed) {
        announce(*this, _AtFullSpeed, "_AtFullSpeed", true);
        a.say(player::WALKING, "_customBlock_MaxWalkSpeed", fw::newArray({_MaxRunSpeed}));
    }
}

void Design_14_14_Running::_customEvent_SetAnimation()
{
    brisane::Actor& a = *actor;
    if (!isKeyDown(_RightKey) && !isKeyDown(_LeftKey)) return;
    if (!actorFlag(a, "On Ground?")) return;
    std::string animation;
    if (actorFlag(a, "Facing Right?")) {
        if (isKeyDown(_RightKey) && a.getXVelocity() <= -1 && _CanSlide) {
            animation = _SlipRightAnimation;
        } else if (_Pushing) {
            announce(*this, _Pushing, "_Pushing", false);
            animation = _PushRightAnimation;
        } else {
            animation = _AtFullSpeed ? _FullRunRightAnimation : _RunRightAnimation;
        }
    } else {
        if (isKeyDown(_LeftKey) && a.getXVelocity() >= 1 && _CanSlide) {
            animation = _SlipLeftAnimation;
        } else if (_PushingLeft) {
            announce(*this, _PushingLeft, "_PushingLeft", false);
            animation = _PushLeftAnimation;
        } else {
            // Reversed against the right side: the full-run animation below full speed.
            animation = _AtFullSpeed ? _RunLeftAnimation : _FullRunLeftAnimation;
        }
    }
    player::loopAnim(a, animation, RUNNING_CATEGORY);
}

void Design_14_14_Running::collided(const std::shared_ptr<brisane::Collision>& c)
{
    if (!c) return;
    auto group = getActorGroup(PUSHABLE_GROUP);
    if (!player::otherActorIn(*c, group)) return;
    if (internalGetGroup(c->otherActor, c->otherShape, c) != group) return;
    player::notePush(*this, *c, _Pushing, "_Pushing", _PushingLeft, "_PushingLeft");
}

const fw::ClassInfo& Design_14_14_Running::staticClassInfo()
{
    using C = Design_14_14_Running;
    static const fw::ClassInfo info = declare<C>("scripts.Design_14_14_Running")
                                          .field("_PreventRunning", &C::_PreventRunning)
                                          .field("_RunKey", &C::_RunKey)
                                          .field("_KeyReleased", &C::_KeyReleased)
                                          .field("_OldAccel", &C::_OldAccel)
                                          .field("_OldMaxSpeed", &C::_OldMaxSpeed)
                                          .field("_AtFullSpeed", &C::_AtFullSpeed)
                                          .field("_ElapsedTime", &C::_ElapsedTime)
                                          .field("_Acceleration", &C::_Acceleration)
                                          .field("_MidRunSpeed", &C::_MidRunSpeed)
                                          .field("_MaxRunSpeed", &C::_MaxRunSpeed)
                                          .field("_RightKey", &C::_RightKey)
                                          .field("_LeftKey", &C::_LeftKey)
                                          .field("_TimeToMaxSpeed", &C::_TimeToMaxSpeed)
                                          .field("_CanSlide", &C::_CanSlide)
                                          .field("_RunRightAnimation", &C::_RunRightAnimation)
                                          .field("_RunLeftAnimation", &C::_RunLeftAnimation)
                                          .field("_SlipRightAnimation", &C::_SlipRightAnimation)
                                          .field("_SlipLeftAnimation", &C::_SlipLeftAnimation)
                                          .field("_FullRunRightAnimation", &C::_FullRunRightAnimation)
                                          .field("_FullRunLeftAnimation", &C::_FullRunLeftAnimation)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .field("_Pushing", &C::_Pushing)
                                          .field("_PushingLeft", &C::_PushingLeft)
                                          .field("_PushLeftAnimation", &C::_PushLeftAnimation)
                                          .field("_PushRightAnimation", &C::_PushRightAnimation)
                                          .method("_customEvent_SetAnimation", &C::_customEvent_SetAnimation)
                                          .build();
    return info;
}

} // namespace scripts
