#include "game/behaviours/player/Design_8_8_Walking.h"

#include <cmath>

#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;
using player::announce;

namespace {
constexpr int PUSHABLE_GROUP = 4;
constexpr int TERRAIN_GROUP = 1;
constexpr int NO_WALL_PUSH_GROUP = 8;
constexpr double WALL_REACH = 30; // a wall's top lies less than this below the actor's top
} // namespace

Design_8_8_Walking::Design_8_8_Walking(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Move Right Key", "_MoveRightKey"},
        {"Move Left Key", "_MoveLeftKey"},
        {"Acceleration", "_Acceleration"},
        {"Max Walking Speed", "_MaxWalkingSpeed"},
        {"Limit Speed?", "_LimitSpeed"},
        {"Walk Right Animation", "_WalkRightAnimation"},
        {"Walk Left Animation", "_WalkLeftAnimation"},
        {"Idle Right Animation", "_IdleRightAnimation"},
        {"Idle Left Animation", "_IdleLeftAnimation"},
        {"Prevent Walking?", "_PreventWalking"},
        {"Disable Statuses", "_DisableStatuses"},
        {"Animation Category", "_AnimationCategory"},
        {"Pushing Right", "_Pushing"},
        {"Push Right Animation", "_PushRightAnimation"},
        {"Push Left Animation", "_PushLeftAnimation"},
        {"Pushing Left", "_PushingLeft"},
        {"Jump Key", "_JumpKey"},
        {"Duck Key", "_DuckKey"},
        {"Look Up Key", "_LookUpKey"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_8_8_Walking::init()
{
    actor->setActorValue("Facing Right?", true);
    announce(*this, _Pushing, "_Pushing", false);
    announce(*this, _PushingLeft, "_PushingLeft", false);
    actor->setXVelocity(0);
    const fw::Dynamic autorun = getGameAttribute("Autorun");
    if (autorun.isBool() && autorun.asBool()) {
        announce(*this, _WalkRightAnimation, "_WalkRightAnimation", "Run Right");
        announce(*this, _WalkLeftAnimation, "_WalkLeftAnimation", "Run Left");
        announce(*this, _MaxWalkingSpeed, "_MaxWalkingSpeed", _MaxWalkingSpeed * 1.5);
    }
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
    addKeyStateListener("action1", guard([this](bool pressed, bool, fw::ArrayPtr) {
        if (!pressed) return;
        announce(*this, _PushingLeft, "_PushingLeft", false);
        announce(*this, _Pushing, "_Pushing", false);
    }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> c, fw::ArrayPtr) { pushing(c, false); }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> c, fw::ArrayPtr) { pushing(c, true); }));
}

bool Design_8_8_Walking::walk(int direction)
{
    const bool right = direction > 0;
    if (right) {
        announce(*this, _PushingLeft, "_PushingLeft", false);
        actor->setActorValue("Facing Right?", true);
    } else {
        actor->setActorValue("Facing Right?", false);
        announce(*this, _Pushing, "_Pushing", false);
    }
    actor->setFriction(0);
    if (actorFlag(*actor, "On Ground?")) {
        const std::string& animation = right ? (_Pushing ? _PushRightAnimation : _WalkRightAnimation)
                                             : (_PushingLeft ? _PushLeftAnimation : _WalkLeftAnimation);
        player::loopAnim(*actor, animation, _AnimationCategory);
    }
    if (brisane::Script::asBoolean(actor->say(player::WALKING, "_customBlock_AtMaxWalkingSpeed", fw::newArray())))
        return false;
    actor->push(direction, 0, _Acceleration);
    return true;
}

void Design_8_8_Walking::update()
{
    if (isTransitioning()) return;
    const bool r = isKeyDown(_MoveRightKey), l = isKeyDown(_MoveLeftKey);
    if (r && !l && player::categoryFree(*actor)) {
        if (!walk(1)) return;
    } else if (isKeyDown(_MoveLeftKey) && !isKeyDown(_MoveRightKey) && player::categoryFree(*actor)) {
        if (!walk(-1)) return;
    } else if (!isKeyDown(_MoveRightKey) && !isKeyDown(_MoveLeftKey)) {
        announce(*this, _Pushing, "_Pushing", false);
        announce(*this, _PushingLeft, "_PushingLeft", false);
        actor->setFriction(1);
        if (actorFlag(*actor, "On Ground?"))
            player::loopAnim(*actor, actorFlag(*actor, "Facing Right?") ? _IdleRightAnimation : _IdleLeftAnimation,
                             _AnimationCategory);
    }
    if (!actorFlag(*actor, "On Ground?")) {
        announce(*this, _Pushing, "_Pushing", false);
        announce(*this, _PushingLeft, "_PushingLeft", false);
    }
}

void Design_8_8_Walking::pushing(const std::shared_ptr<brisane::Collision>& c, bool wall)
{
    if (!c) return;
    auto group = getActorGroup(wall ? TERRAIN_GROUP : PUSHABLE_GROUP);
    if (!player::otherActorIn(*c, group)) return;
    if (wall) {
        if (!(std::floor(actor->getY() + 0.5) + WALL_REACH > std::floor(c->otherActor->getY() + 0.5))) return;
        if (internalGetGroup(c->otherActor, c->otherShape, c) == getActorGroup(NO_WALL_PUSH_GROUP)) return;
    } else if (internalGetGroup(c->otherActor, c->otherShape, c) != group) {
        return;
    }
    player::notePush(*this, *c, _Pushing, "_Pushing", _PushingLeft, "_PushingLeft");
}

void Design_8_8_Walking::_customBlock_SlowToMax(double factor)
{
    const double vx = actor->getXVelocity();
    if (std::abs(vx) > _MaxWalkingSpeed) actor->setXVelocity(vx * factor);
}

void Design_8_8_Walking::_customBlock_LimitSpeed(bool flag) { announce(*this, _LimitSpeed, "_LimitSpeed", flag); }
void Design_8_8_Walking::_customBlock_PreventWalk(bool flag) { announce(*this, _PreventWalking, "_PreventWalking", flag); }
double Design_8_8_Walking::_customBlock_GetMaxWalkSpeed() { return _MaxWalkingSpeed; }
void Design_8_8_Walking::_customBlock_MaxWalkSpeed(double speed)
{
    announce(*this, _MaxWalkingSpeed, "_MaxWalkingSpeed", speed);
}
double Design_8_8_Walking::_customBlock_GetWalkAccel() { return _Acceleration; }
void Design_8_8_Walking::_customBlock_WalkAccel(double acceleration)
{
    announce(*this, _Acceleration, "_Acceleration", acceleration);
}

bool Design_8_8_Walking::_customBlock_AtMaxWalkingSpeed()
{
    const double vx = actor->getXVelocity();
    if (actorFlag(*actor, "Facing Right?")) {
        if (vx < _MaxWalkingSpeed) return false;
        if (_LimitSpeed) actor->setXVelocity(_MaxWalkingSpeed);
        return true;
    }
    if (vx > -_MaxWalkingSpeed) return false;
    if (_LimitSpeed) actor->setXVelocity(-_MaxWalkingSpeed);
    return true;
}

const fw::ClassInfo& Design_8_8_Walking::staticClassInfo()
{
    using C = Design_8_8_Walking;
    static const fw::ClassInfo info = declare<C>("scripts.Design_8_8_Walking")
                                          .field("_MoveRightKey", &C::_MoveRightKey)
                                          .field("_MoveLeftKey", &C::_MoveLeftKey)
                                          .field("_Acceleration", &C::_Acceleration)
                                          .field("_MaxWalkingSpeed", &C::_MaxWalkingSpeed)
                                          .field("_LimitSpeed", &C::_LimitSpeed)
                                          .field("_WalkRightAnimation", &C::_WalkRightAnimation)
                                          .field("_WalkLeftAnimation", &C::_WalkLeftAnimation)
                                          .field("_IdleRightAnimation", &C::_IdleRightAnimation)
                                          .field("_IdleLeftAnimation", &C::_IdleLeftAnimation)
                                          .field("_PreventWalking", &C::_PreventWalking)
                                          .field("_DisableStatuses", &C::_DisableStatuses)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .field("_Pushing", &C::_Pushing)
                                          .field("_PushRightAnimation", &C::_PushRightAnimation)
                                          .field("_PushLeftAnimation", &C::_PushLeftAnimation)
                                          .field("_PushingLeft", &C::_PushingLeft)
                                          .field("_JumpKey", &C::_JumpKey)
                                          .field("_DuckKey", &C::_DuckKey)
                                          .field("_LookUpKey", &C::_LookUpKey)
                                          .method("_customBlock_SlowToMax", &C::_customBlock_SlowToMax)
                                          .method("_customBlock_LimitSpeed", &C::_customBlock_LimitSpeed)
                                          .method("_customBlock_PreventWalk", &C::_customBlock_PreventWalk)
                                          .method("_customBlock_GetMaxWalkSpeed", &C::_customBlock_GetMaxWalkSpeed)
                                          .method("_customBlock_MaxWalkSpeed", &C::_customBlock_MaxWalkSpeed)
                                          .method("_customBlock_GetWalkAccel", &C::_customBlock_GetWalkAccel)
                                          .method("_customBlock_WalkAccel", &C::_customBlock_WalkAccel)
                                          .method("_customBlock_AtMaxWalkingSpeed", &C::_customBlock_AtMaxWalkingSpeed)
                                          .build();
    return info;
}

} // namespace scripts
