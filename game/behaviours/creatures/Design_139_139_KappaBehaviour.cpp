/*
 * The shown animation doubles as the state: move looks it up every step and takes speed and facing
 * from it, so the other methods steer by setting an animation. Collision listeners sort contacts
 * by group and side into pushing, being hit, turning, punching and being crushed. _Alive is false
 * during the short stun after a hit as well as after a crush, and it stops move. Delayed tasks
 * bring back the walking or idle animation.
 */
#include "game/behaviours/creatures/Design_139_139_KappaBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int CHANNEL = 4;
constexpr int HIT_SOUND = 490, DEATH_SOUND = 491, PUNCH_SOUND = 492;
constexpr double BOUNCE = 10;
constexpr double PUNCH_LEFT = 210, PUNCH_RIGHT = 320; // degrees: up and away on either side
constexpr double DEATH_LEFT = 255, DEATH_RIGHT = 285, DEATH_FLING = 20;
constexpr double FLOOR_MARGIN = 30; // contacts this far below its top are the floor
constexpr double TURN_MS = 400, WALK_AGAIN_MS = 600, PUNCH_MS = 500, SLAP_COOLDOWN_MS = 500;
} // namespace

void Design_139_139_KappaBehaviour::init()
{
    set(_Alive, true);
    // A walker starts off to the left, while an idler keeps the animation it already has.
    if (!_Idling) actor->setAnimation(_WalkLeft);
    addWhenUpdatedListener(nullptr, [this] { move(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, OBJECTS)) startPushing(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, PLAYERS)) reactToHit(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchesGroup(*c, MARKERS)) return;
        if (c->thisFromLeft) turnAt(true);
        if (c->thisFromRight) turnAt(false);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // Sorts walls from floor by height: at y 100, terrain at 120 is a wall (130 > 120) and
        // turns it, while terrain at 140 is the floor and is ignored. Without this the ground it
        // walks on could turn it round.
        if (!touchesGroup(*c, TERRAIN) || !(actor->getY() + FLOOR_MARGIN > c->otherActor->getY())) return;
        if (c->thisFromLeft && c->otherFromRight) turnAt(true);
        if (c->thisFromRight && c->otherFromLeft) turnAt(false);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (c->otherActor && c->otherActor->getGroup() == getActorGroup(PLAYERS)) punch(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, OBJECTS) && c->thisFromTop) crush();
    });
    // punchSide sets the flag and this clears it 500 ms later; until then punch does nothing.
    addPropertyChangeListener("_Slapped", fw::Dynamic(), [this](const fw::Dynamic& slapped) {
        if (slapped.isBool() && slapped.asBool()) runLater(SLAP_COOLDOWN_MS, [this] { set(_Slapped, false); }, actor);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // The reverse of being stomped: when it comes down on the player's head, it is the one
        // that bounces up.
        if (touchesGroup(*c, PLAYERS) && c->thisFromBottom && c->otherFromTop) actor->applyImpulseInDirection(UP, BOUNCE);
    });
}

void Design_139_139_KappaBehaviour::move()
{
    if (!_Alive) return;
    struct Row {
        const std::string* animation;
        double speed; // times "Walk Speed"
        bool facingLeft;
    };
    // With a _WalkSpeed of 4, walking left gives -4 and pushing right gives 2. The hit, punch and
    // death animations have no row, so while one of them shows, velocity and facing stay as they
    // were. The rows point at the attribute strings to avoid copying them every step.
    const Row rows[] = {{&_WalkLeft, -1, true},  {&_WalkRight, 1, false}, {&_PushLeft, -0.5, true},
                        {&_PushRight, 0.5, false}, {&_TurnLeft, 0, true},  {&_TurnRight, 0, false},
                        {&_IdleLeft, 0, true},     {&_IdleRight, 0, false}};
    for (const Row& row : rows)
        if (actor->getAnimation() == *row.animation) {
            actor->setXVelocity(row.speed * _WalkSpeed);
            set(_FacingLeft, row.facingLeft);
        }
}

void Design_139_139_KappaBehaviour::startPushing(const brisane::Collision& c)
{
    // An object on its top is left out here, as that contact belongs to crush.
    if (c.thisFromLeft && !c.thisFromTop) actor->setAnimation(_PushLeft);
    if (c.thisFromRight && !c.thisFromTop) actor->setAnimation(_PushRight);
}

void Design_139_139_KappaBehaviour::reactToHit(const brisane::Collision& c)
{
    if (c.thisFromTop) c.otherActor->applyImpulseInDirection(UP, BOUNCE);
    const std::string now = actor->getAnimation();
    if (now == _WalkLeft || now == _PushLeft || now == _IdleLeft) hitAndTurn(true);
    // Read again because the call above may have changed it. Hit while walking left, it now shows
    // _HitLeft, which is not in the second list as long as the animation names differ, so one
    // contact turns it once.
    const std::string then = actor->getAnimation();
    if (then == _WalkRight || then == _PushRight || then == _IdleRight) hitAndTurn(false);
}

void Design_139_139_KappaBehaviour::hitAndTurn(bool facingLeft)
{
    set(_Alive, false);
    playOn(HIT_SOUND, CHANNEL);
    actor->setAnimation(facingLeft ? _HitLeft : _HitRight);
    // Hit while facing left, it shows _HitLeft at once, _TurnRight at 400 ms, and at 600 ms walks
    // or idles to the right with _Alive true again. Until then move leaves its velocity alone.
    runLater(TURN_MS, [this, facingLeft] { actor->setAnimation(facingLeft ? _TurnRight : _TurnLeft); }, actor);
    runLater(WALK_AGAIN_MS, [this, facingLeft] {
        set(_FacingLeft, !facingLeft);
        if (facingLeft) actor->setAnimation(_Idling ? _IdleRight : _WalkRight);
        else actor->setAnimation(_Idling ? _IdleLeft : _WalkLeft);
        set(_Alive, true);
    }, actor);
}

void Design_139_139_KappaBehaviour::turnAt(bool toRight)
{
    // The animation is what makes it go the other way: move reads it on the next step and sets the
    // matching velocity.
    actor->setAnimation(toRight ? _WalkRight : _WalkLeft);
    set(_FacingLeft, !toRight);
}

void Design_139_139_KappaBehaviour::punch(const brisane::Collision& c)
{
    // Contact on its top means the player is landing on it, which reactToHit deals with.
    if (c.thisFromTop) return;
    if (c.thisFromLeft && !_Slapped) punchSide(c.otherActor, true);
    // _Slapped is tested afresh because the line above may have set it: a walker touched on both
    // sides punches once.
    if (c.thisFromRight && !_Slapped) punchSide(c.otherActor, false);
}

void Design_139_139_KappaBehaviour::punchSide(const std::shared_ptr<brisane::Actor>& her, bool toLeft)
{
    // Only a walker gets the cooldown; an idler leaves the flag alone and can punch again at the
    // next contact.
    if (!_Idling) set(_Slapped, true);
    her->applyImpulseInDirection(toLeft ? PUNCH_LEFT : PUNCH_RIGHT, _PunchForce);
    actor->setAnimation(toLeft ? _PunchLeft : _PunchRight);
    playOn(PUNCH_SOUND, CHANNEL);
    takeControls(*her, toLeft);
    // Gives back what takeControls took, 500 ms later. The task holds its own shared_ptr to the
    // player, so she still exists when it runs, and it is bound to the puncher, not to her.
    runLater(PUNCH_MS, [this, her, toLeft] {
        giveControlsBack(*her);
        if (toLeft) actor->setAnimation(_Idling ? _IdleLeft : _WalkLeft);
        else actor->setAnimation(_Idling ? _IdleRight : _WalkRight);
    }, actor);
}

void Design_139_139_KappaBehaviour::crush()
{
    set(_Alive, false);
    playOn(DEATH_SOUND, CHANNEL);
    // The body has to go on moving beyond the edge of the screen for killSelfAfterLeavingScreen
    // below to take effect.
    actor->makeAlwaysSimulate(true);
    if (_FacingLeft) {
        actor->setAnimation(_DeathLeft);
        // Straight up is 270 degrees, so 255 and 285 fling it 15 degrees to the left or right of
        // that, towards the side it faces.
        actor->applyImpulseInDirection(DEATH_LEFT, DEATH_FLING);
    } else {
        actor->setAnimation(_DeathRight);
        actor->applyImpulseInDirection(DEATH_RIGHT, DEATH_FLING);
    }
    actor->bringToFront();
    actor->killSelfAfterLeavingScreen();
}

const fw::ClassInfo& Design_139_139_KappaBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_139_139_KappaBehaviour")
                                          .attribute("Walk Left", BR_MEMBER(_WalkLeft))
                                          .attribute("Walk Right", BR_MEMBER(_WalkRight))
                                          .attribute("Push Left", BR_MEMBER(_PushLeft))
                                          .attribute("Push Right", BR_MEMBER(_PushRight))
                                          .attribute("Turn Left", BR_MEMBER(_TurnLeft))
                                          .attribute("Turn Right", BR_MEMBER(_TurnRight))
                                          .attribute("Hit Left", BR_MEMBER(_HitLeft))
                                          .attribute("Hit Right", BR_MEMBER(_HitRight))
                                          .attribute("Walk Speed", BR_MEMBER(_WalkSpeed))
                                          .attribute("Facing Left?", BR_MEMBER(_FacingLeft))
                                          .attribute("Alive?", BR_MEMBER(_Alive))
                                          .attribute("Pushing?", BR_MEMBER(_Pushing))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .attribute("Punch Force", BR_MEMBER(_PunchForce))
                                          .attribute("Punch Left", BR_MEMBER(_PunchLeft))
                                          .attribute("Punch Right", BR_MEMBER(_PunchRight))
                                          .attribute("Death Left", BR_MEMBER(_DeathLeft))
                                          .attribute("Death Right", BR_MEMBER(_DeathRight))
                                          .attribute("Idle Left", BR_MEMBER(_IdleLeft))
                                          .attribute("Idle Right", BR_MEMBER(_IdleRight))
                                          .attribute("Idling", BR_MEMBER(_Idling))
                                          .attribute("Slapped", BR_MEMBER(_Slapped))
                                          .build();
    return info;
}

} // namespace scripts
