/*
 * Steers the creature by one flag: side contacts change _FacingLeft, and walk() turns it into a
 * velocity and an animation at each update. init() registers separate collision listeners, so one
 * contact can pass more than one test, as when a player on its head is bounced and also judged by
 * sideContact(). A crushing object ends it through stomped(), which clears _Alive so that walk()
 * does nothing more.
 */
#include "game/behaviours/creatures/Design_69_69_HitotsumeKozoWalking.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int STOMP_SOUND = 2415, DEFEAT_TYPE = 2340;
constexpr double BOUNCE = 10;
} // namespace

void Design_69_69_HitotsumeKozoWalking::init()
{
    addWhenUpdatedListener(nullptr, [this] { walk(); });
    addWhenUpdatedListener(nullptr, [this] {
        set(_Pushing, _Collided);
        set(_Collided, false);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) { sideContact(*c); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchesGroup(*c, PLAYERS) || !c->thisFromTop) return;
        set(_Pushing, false);
        set(_Collided, false);
        // touchesGroup() is false when there is no other actor, so the pointer needs no test of
        // its own here.
        c->otherActor->applyImpulseInDirection(UP, BOUNCE);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, OBJECTS) && c->thisFromTop) stomped();
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // Both flags are asked for, so only its underside meeting her top counts and a mere brush
        // with her side does not lift it.
        if (touchesGroup(*c, PLAYERS) && c->thisFromBottom && c->otherFromTop) actor->applyImpulseInDirection(UP, BOUNCE);
    });
}

void Design_69_69_HitotsumeKozoWalking::walk()
{
    if (!_Alive) return;
    // Written at every update while alive, so a sideways knock does not last: with _WalkSpeed 3
    // the velocity is -3 facing left and 3 facing right.
    actor->setXVelocity(_FacingLeft ? -_WalkSpeed : _WalkSpeed);
    if (_Pushing) actor->setAnimation(_FacingLeft ? _PushLeft : _PushRight);
    else actor->setAnimation(_FacingLeft ? _WalkLeft : _WalkRight);
}

void Design_69_69_HitotsumeKozoWalking::sideContact(const brisane::Collision& c)
{
    const bool player = c.otherActor && c.otherActor->getGroup() == getActorGroup(PLAYERS);
    // A player who touches a side and also the top fails this test and falls to the branch below,
    // where she turns it away as a wall would.
    if (player && !c.thisFromTop) {
        if (c.thisFromLeft) set(_FacingLeft, true);
        if (c.thisFromRight) set(_FacingLeft, false);
        set(_Pushing, true);
    } else if (!c.thisFromBottom) {
        // A contact without an other actor also gets here, since `player` is then false. Underside
        // contacts are left out, so the ground it stands on does not turn it.
        if (c.thisFromLeft) set(_FacingLeft, false);
        if (c.thisFromRight) set(_FacingLeft, true);
    }
}

void Design_69_69_HitotsumeKozoWalking::stomped()
{
    set(_Alive, false);
    play(STOMP_SOUND);
    // The defeat actor takes its layer and position from this one, so it is created before this
    // one is recycled.
    createOnLayerOf(*actor, DEFEAT_TYPE, actor->getX(), actor->getY());
    recycleActor(actor);
}

const fw::ClassInfo& Design_69_69_HitotsumeKozoWalking::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_69_69_HitotsumeKozoWalking")
                                          .attribute("Walk Left", BR_MEMBER(_WalkLeft))
                                          .attribute("Walk Right", BR_MEMBER(_WalkRight))
                                          .attribute("Facing Left?", BR_MEMBER(_FacingLeft))
                                          .attribute("Walk Speed", BR_MEMBER(_WalkSpeed))
                                          .attribute("Pushing?", BR_MEMBER(_Pushing))
                                          .attribute("Push Left", BR_MEMBER(_PushLeft))
                                          .attribute("Push Right", BR_MEMBER(_PushRight))
                                          .attribute("Colliding", BR_MEMBER(_Colliding))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .attribute("Death Left", BR_MEMBER(_DeathLeft))
                                          .attribute("Death Right", BR_MEMBER(_DeathRight))
                                          .attribute("Alive", BR_MEMBER(_Alive))
                                          .build();
    return info;
}

} // namespace scripts
