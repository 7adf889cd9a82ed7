/*
 * Per-step listeners drive the boss through shared flags: steer sets velocity and direction,
 * chooseAnimation derives the look from direction and facing, and completeTurn changes the facing
 * a little later. A stomp sets _Stunned, raises _HP, which counts hits taken, and queues flee and
 * then shiftArena. After the first two hits shiftArena also ends the stun; after the third, the
 * listener on _HP runs defeat and the stun stays.
 */
#include "game/behaviours/creatures/Design_1120_1120_NewWanyudoBehaviour.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/creatures/BossShared.h"

namespace scripts {

using brisane::Actor;
using brisane::Collision;

namespace {
constexpr int RELEASED_TYPE = 769;
constexpr int SHIFTED_TYPE = 704;
constexpr int CLEARED_TYPE = 533;
constexpr int BOUNCE_TYPES[] = {123, 60};
struct Window {
    int typeID;
    double left, right; // open strictly between, on the boss's centre x
};
// Type 282 has two rows and so gets two listeners. With the boss's centre at 400 the first one
// confuses it and the second still calls bounce, whose velocity holdWhileStunned then sets to 0.
// At exactly 340 or 460 neither window matches.
constexpr Window WINDOWS[] = {{282, 340, 460}, {282, 1100, 1200}, {635, 1900, 2000}, {639, 2700, 2800}};

constexpr double DEAD_ZONE = 60; // px either side of the player
constexpr double ARENA_SHIFT = 800;
constexpr double FLEE_SPEED = 30;
constexpr double FALL_SPEED = 50;
constexpr int HITS_TO_DIE = 3;
constexpr double TURN_MS = 200, BUMP_MS = 2000, FLEE_MS = 2000, SHIFT_MS = 4000, RECOVER_MS = 1000, FALL_MS = 5000;
constexpr double STOMP_PUSH_DIRECTION = 240, STOMP_PUSH = 10;
const std::string FLEE_RIGHT = "Flee Right";
} // namespace

void Design_1120_1120_NewWanyudoBehaviour::init()
{
    actor->makeAlwaysSimulate();
    set(_StartingX, actor->getX());
    set(_StartingY, actor->getY());

    addCollisionListener(_Player, [this](const std::shared_ptr<Collision>& c) { onWheelContact(*c); });
    addWhenUpdatedListener(nullptr, [this] { set(_CanSeePlayer, !isInRegion(_Player, fw::Dynamic(_Shelter))); });
    addWhenUpdatedListener(nullptr, [this] { steer(); });
    addWhenUpdatedListener(nullptr, [this] { chooseAnimation(); });
    addWhenUpdatedListener(nullptr, [this] { completeTurn(); });
    addWhenUpdatedListener(nullptr, [this] { holdWhileStunned(); });
    addPropertyChangeListener("_HP", {}, [this](const fw::Dynamic& hp) { defeat(hp); });
    // The period is taken once, from the hits the boss starts with.
    runPeriodically((HITS_TO_DIE - _HP) * 1000, guard([this] { release(); }), actor);
    addCollisionListener(_Player, [this](const std::shared_ptr<Collision>& c) { onStomp(*c); });
    addWhenUpdatedListener(nullptr, [this] { followWithWheel(); });
    addWhenUpdatedListener(nullptr, [this] { animateWheel(); });
    for (const Window& w : WINDOWS) listenForObstacle(w.typeID, w.left, w.right);
    for (int typeID : BOUNCE_TYPES) listenForBounce(typeID);
    // Starts the end of a bump: for 2 s steer leaves the bounce velocity alone while the player is
    // in sight, and without this reset the chase would not resume.
    addPropertyChangeListener("_BumpedIntoBlock", {}, [this](const fw::Dynamic& bumped) {
        if (asBoolean(bumped)) runLater(BUMP_MS, [this] { set(_BumpedIntoBlock, false); }, actor);
    });
}

// More hits make it faster: at the default _Speed of 5 it rolls at 5, 7.5 and 10 after 0, 1 and 2
// hits.
double Design_1120_1120_NewWanyudoBehaviour::chaseSpeed() const { return _Speed + _Speed * _HP * 0.5; }

void Design_1120_1120_NewWanyudoBehaviour::roll(bool right)
{
    actor->setXVelocity(right ? chaseSpeed() : -chaseSpeed());
    set(_MovingRight, right);
}

void Design_1120_1120_NewWanyudoBehaviour::steer()
{
    if (_Stunned) return;
    // Tested before the bump, so with the player in her shelter the boss gets its velocity anew
    // every step. A bounce still holds, because roll has already turned _MovingRight round.
    if (!_CanSeePlayer) {
        actor->setXVelocity(_MovingRight ? chaseSpeed() : -chaseSpeed());
        return;
    }
    if (_BumpedIntoBlock) return; // the bounce velocity stands
    // With the player's centre at 500 the boss rolls right from below 440 and left from above 560.
    // In between neither line applies and it keeps its velocity, which stops it from flipping
    // direction every step when it is near her.
    if (part(_Player)->getXCenter() - DEAD_ZONE > actor->getXCenter()) roll(true);
    if (part(_Player)->getXCenter() + DEAD_ZONE < actor->getXCenter()) roll(false);
}

void Design_1120_1120_NewWanyudoBehaviour::chooseAnimation()
{
    if (_Stunned) return;
    // Direction and facing that agree give a move animation; when they differ a turn is shown,
    // until completeTurn brings the facing into line.
    if (_MovingRight) actor->setAnimation(_FacingRight ? _MoveRight : _TurnRight);
    else actor->setAnimation(_FacingRight ? _TurnLeft : _MoveLeft);
}

void Design_1120_1120_NewWanyudoBehaviour::completeTurn()
{
    // A turn shows for several steps and each of them queues a timer, all setting the same value.
    // Once _FacingRight has changed, chooseAnimation goes over to the move animation.
    const std::string shown = actor->getAnimation();
    if (shown == _TurnRight) runLater(TURN_MS, [this] { set(_FacingRight, true); }, actor);
    if (shown == _TurnLeft) runLater(TURN_MS, [this] { set(_FacingRight, false); }, actor);
}

void Design_1120_1120_NewWanyudoBehaviour::holdWhileStunned()
{
    if (!_Stunned) return;
    // The flee speed arrives 200 ms after \"Flee Right\" first shows. Until then the boss stands
    // still, since the steps before have set its velocity to 0.
    if (actor->getAnimation() != FLEE_RIGHT) actor->setXVelocity(0);
    else runLater(TURN_MS, [this] { actor->setXVelocity(FLEE_SPEED); }, actor);
}

void Design_1120_1120_NewWanyudoBehaviour::followWithWheel()
{
    part(_WagonWheel)->setX(actor->getX() - 10);
    part(_WagonWheel)->setY(actor->getY() - 20);
    // Pins the boss to its starting height on every step, so no vertical movement lasts while it
    // is alive. The fall that defeat queues depends on _Alive being false by then.
    if (_Alive) actor->setY(_StartingY);
}

void Design_1120_1120_NewWanyudoBehaviour::animateWheel()
{
    // \"Flee Right\" has no branch of its own: after a hit the wheel stays \"Stopped\" while the
    // boss flees.
    const std::string shown = actor->getAnimation();
    if (shown == _MoveLeft) part(_WagonWheel)->setAnimation("Spinning Left");
    else if (shown == _MoveRight) part(_WagonWheel)->setAnimation("Spinning Right");
    else if (shown == _TurnLeft || shown == _TurnRight) part(_WagonWheel)->setAnimation("Not Moving");
    else if (shown == "Hit" || shown == "Death" || shown == "Confusion") part(_WagonWheel)->setAnimation("Stopped");
}

void Design_1120_1120_NewWanyudoBehaviour::release()
{
    // The periodic task goes on running during a stun; it just releases nothing.
    if (_Stunned) return;
    createRecycledActor(getActorType(RELEASED_TYPE), part(_WagonWheel)->getX() + 40,
                        part(_WagonWheel)->getYCenter(), FRONT);
}

void Design_1120_1120_NewWanyudoBehaviour::listenForObstacle(int typeID, double windowLeft, double windowRight)
{
    addCollisionListener(actor, [this, typeID, windowLeft, windowRight](const std::shared_ptr<Collision>& c) {
        if (!isOfActorType(typeID, c->otherActor)) return;
        startShakingScreen(0.005, 0.5);
        const double x = actor->getXCenter();
        // In this class only shiftArena clears _Stunned, and only a stomp queues it, so a confused
        // boss waits there until the player lands on it.
        if (windowLeft < x && x < windowRight) {
            set(_Stunned, true);
            actor->setAnimation("Confusion");
            return;
        }
        bounce(*c);
    });
}

void Design_1120_1120_NewWanyudoBehaviour::listenForBounce(int typeID)
{
    addCollisionListener(actor, [this, typeID](const std::shared_ptr<Collision>& c) {
        if (isOfActorType(typeID, c->otherActor)) bounce(*c);
    });
}

void Design_1120_1120_NewWanyudoBehaviour::bounce(const Collision& c)
{
    // The touched side decides: a contact on the left sends it right and the other way round. A
    // contact from above or below alone changes nothing, and if both sides are flagged the second
    // test wins and it rolls left.
    if (c.thisFromLeft) {
        roll(true);
        set(_BumpedIntoBlock, true);
    }
    if (c.thisFromRight) {
        roll(false);
        set(_BumpedIntoBlock, true);
    }
}

// Runs in every state of the boss, dead or alive.
void Design_1120_1120_NewWanyudoBehaviour::onWheelContact(const Collision& c)
{
    // The null test matters when no wheel is set: a contact without an actor would then compare
    // equal to the empty _WagonWheel and kill the player.
    if (!c.otherActor || c.otherActor != _WagonWheel) return;
    killByWheel(*part(_Player));
    recycleLiveActorsOfType(CLEARED_TYPE);
}

void Design_1120_1120_NewWanyudoBehaviour::onStomp(const Collision& c)
{
    // This listener sits on the player, so \"this\" is her side of the contact: her bottom has to
    // meet the boss's top.
    if (c.otherActor.get() != actor.get() || !c.thisFromBottom || !c.otherFromTop) return;
    const int64_t step = theEngine().stepCount;
    // Contacts in steps 100, 101 and 102 count once, at 100, because each later one follows
    // directly on the stored step. After a gap, a contact at step 104 counts again (104 > 103).
    // The initial -2 lets even a contact in step 0 count.
    const bool landing = step > onTopStep_ + 1;
    onTopStep_ = step;
    if (!landing) return; // still the landing already counted
    set(_Stunned, true);
    startShakingScreen(0.01, 1.0);
    // Has to come before _HP is raised: on the third hit the listener on _HP sets \"Death\", and
    // \"Hit\" set afterwards would cover it.
    actor->setAnimation("Hit");
    part(_Player)->applyImpulseInDirection(STOMP_PUSH_DIRECTION, STOMP_PUSH);
    set(_HP, _HP + 1);
    // Counted from the landing, flee runs at 2 s, shiftArena at 4 s, and the stun ends at 5 s. The
    // order matters, as shiftArena puts the boss at the _StartingX that flee has moved.
    runLater(FLEE_MS, [this] { flee(); }, actor);
    runLater(SHIFT_MS, [this] { shiftArena(); }, actor);
    flashHurt(actor, actor);
}

void Design_1120_1120_NewWanyudoBehaviour::flee()
{
    if (_HP >= HITS_TO_DIE) return;
    set(_StartingX, _StartingX + ARENA_SHIFT);
    actor->setAnimation(FLEE_RIGHT);
}

void Design_1120_1120_NewWanyudoBehaviour::shiftArena()
{
    const auto barrier = part(_CameraBarrier);
    barrier->setX(barrier->getX() + ARENA_SHIFT);
    auto listed = getActorsOfType(getActorType(SHIFTED_TYPE));
    // The walk goes over a copy of the list, and a missing list becomes an empty one.
    const std::vector<std::shared_ptr<Actor>> shifted = listed ? *listed : std::vector<std::shared_ptr<Actor>>{};
    for (const auto& a : shifted)
        if (a && !a->dead && !a->recycled) a->setX(a->getX() + ARENA_SHIFT);
    // The shelter moves along after the first hit only, whereas the barrier and the listed actors
    // move after every hit, the third included.
    if (_HP < 2) {
        const auto shelter = part(_Shelter);
        shelter->setLocation(shelter->getX() + ARENA_SHIFT, shelter->getY());
    }
    // A beaten boss is neither moved nor woken, so _Stunned stays true and steer leaves it alone.
    if (_HP < HITS_TO_DIE) {
        actor->setX(_StartingX);
        runLater(RECOVER_MS, [this] { set(_Stunned, false); }, actor);
    }
}

void Design_1120_1120_NewWanyudoBehaviour::defeat(const fw::Dynamic& hp)
{
    // Runs on every change of _HP but acts only above 2: the changes to 1 and 2 return here, the
    // change to 3 goes on.
    if (!(asNumber(hp) > HITS_TO_DIE - 1)) return;
    set(_Alive, false);
    set(_Stunned, true);
    actor->setAnimation("Death");
    fadeOutSoundOnChannel(1, 2);
    runLater(FALL_MS, [this] { actor->setYVelocity(FALL_SPEED); }, actor);
}

const fw::ClassInfo& Design_1120_1120_NewWanyudoBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1120_1120_NewWanyudoBehaviour")
                                          .attribute("Can See Player?", BR_MEMBER(_CanSeePlayer))
                                          .attribute("Stunned?", BR_MEMBER(_Stunned))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Shelter", BR_MEMBER(_Shelter))
                                          .attribute("Moving Right?", BR_MEMBER(_MovingRight))
                                          .attribute("Facing Right?", BR_MEMBER(_FacingRight))
                                          .attribute("HP", BR_MEMBER(_HP))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Wagon Wheel", BR_MEMBER(_WagonWheel))
                                          .attribute("Alive", BR_MEMBER(_Alive))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Starting Y", BR_MEMBER(_StartingY))
                                          .attribute("Move Left", BR_MEMBER(_MoveLeft))
                                          .attribute("Move Right", BR_MEMBER(_MoveRight))
                                          .attribute("Turn Left", BR_MEMBER(_TurnLeft))
                                          .attribute("Turn Right", BR_MEMBER(_TurnRight))
                                          .attribute("Weak Region", BR_MEMBER(_WeakRegion))
                                          .attribute("Bumped Into Block?", BR_MEMBER(_BumpedIntoBlock))
                                          .attribute("Camera Barrier", BR_MEMBER(_CameraBarrier))
                                          .build();
    return info;
}

} // namespace scripts
