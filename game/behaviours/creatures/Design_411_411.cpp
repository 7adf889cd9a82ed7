/*
 * A foot is run as a cycle of timers, velocities and height checks. While _Hovering is set, one
 * timer bobs it; a second timer clears the flag, halts the shadow, lifts the foot and then drives
 * it down with _Stomping set. Reaching the floor height ends the slam, and after a pause the foot
 * rises and the shadow resumes. Passing the top height sets _Hovering again. Sideways the foot has
 * no motion of its own, as each update copies the shadow's x.
 */
#include "game/behaviours/creatures/Design_411_411.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/creatures/BossShared.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

using brisane::Collision;

namespace {
constexpr int BUCKET_TYPE = 729, WASHER_TYPE = 733;
struct Debris {
    int typeID;
    double direction; // degrees
};
// With 270 degrees pointing straight up, 225 throws a piece up and to the left, and 295 up and
// slightly to the right.
constexpr Debris DEBRIS[] = {{106, 270}, {110, 225}, {108, 295}};
constexpr double DEBRIS_IMPULSE = 20;
constexpr int LANDING_SOUND = 2362;
const char* const SHADOW_BEHAVIOUR = "Ashiarai Shadow Behaviour";

constexpr double HOVER_MS = 1000, BOB_MS = 500, BOB_SPEED = 2;
constexpr double CLIMB_SPEED = -7.5, SLAM_SPEED = 50, RETURN_SPEED = -7, TOP_BOUNCE_SPEED = 5;
// Y grows downwards, so the top of the path is 140 pixels above the landing height and negative
// speeds are upward.
constexpr double LANDED_Y = 0, TOP_Y = -140;
constexpr double RETURN_MS = 1000;
} // namespace

void Design_411_411::init()
{
    set(_Time, 10);
    set(_StompTime, 1);
    addCollisionListener(actor, [this](const std::shared_ptr<Collision>& c) { onBucket(*c); });
    addWhenUpdatedListener(nullptr, [this] { actor->setX(part(_Shadow)->getX()); });
    runPeriodically(HOVER_MS, guard([this] { hover(); }), actor);
    // The period is worked out once, here, so _Time must be set first: 10 gives 10000 ms. A later
    // change to _Time does not alter the value passed.
    runPeriodically(_Time * 1000, guard([this] { stomp(); }), actor);
    addCollisionListener(actor, [this](const std::shared_ptr<Collision>& c) { onPlayer(*c); });
    addWhenUpdatedListener(nullptr, [this] {
        // The extra pixel stops repeated landings: land() puts the foot at 0, and this test needs
        // 1 or more.
        if (actor->getY() >= LANDED_Y + 1) land();
    });
    addWhenUpdatedListener(nullptr, [this] {
        // The test passes at -141 or higher up. Setting the foot back to -140 keeps it from
        // passing again at once, and the downward speed then lasts until hover() or a stomp sets
        // another.
        if (actor->getY() > TOP_Y - 1) return;
        actor->setY(TOP_Y);
        actor->setYVelocity(TOP_BOUNCE_SPEED);
        set(_Hovering, true);
    });
}

void Design_411_411::hover()
{
    if (!_Hovering) return;
    actor->setAnimation("Idle");
    actor->setYVelocity(BOB_SPEED);
    // Half of each 1000 ms period goes down and half goes up at the same speed, so the foot ends a
    // bob about where it began.
    runLater(BOB_MS, [this] { actor->setYVelocity(-BOB_SPEED); }, actor);
}

void Design_411_411::stomp()
{
    set(_Hovering, false);
    actor->setAnimation("Hit");
    // The behaviour is disabled before the speed is cleared, because it could otherwise set a new
    // speed on its next update and carry both shadow and foot sideways during the stomp.
    part(_Shadow)->disableBehavior(SHADOW_BEHAVIOUR);
    part(_Shadow)->setXVelocity(0);
    // Both delays count from this call. With _StompTime at 1, the rise starts after 500 ms and the
    // slam after 1000 ms.
    runLater(
        _StompTime * 0.5 * 1000,
        [this] {
            actor->setAnimation("Stomp");
            actor->setYVelocity(CLIMB_SPEED);
        },
        actor);
    runLater(
        _StompTime * 1000,
        [this] {
            actor->setAnimation("Hit");
            set(_Stomping, true);
            actor->setYVelocity(SLAM_SPEED);
        },
        actor);
}

void Design_411_411::land()
{
    set(_Stomping, false);
    actor->setYVelocity(0);
    actor->setY(LANDED_Y);
    playSound(getSound(LANDING_SOUND));
    startShakingScreen(0.01, 1);
    runLater(
        RETURN_MS,
        [this] {
            actor->setAnimation("Idle");
            // The foot climbs at this speed until the top check in init() catches it and turns
            // hovering back on.
            actor->setYVelocity(RETURN_SPEED);
            part(_Shadow)->enableBehavior(SHADOW_BEHAVIOUR);
        },
        actor);
}

// Whether the foot is stomping or merely hovering.
void Design_411_411::onBucket(const Collision& c)
{
    if (!isOfActorType(BUCKET_TYPE, c.otherActor) || !c.thisFromBottom || !c.otherFromTop) return;
    const auto bucket = c.otherActor;
    actor->setAnimation("Hit");
    // The washer and debris take their places from the bucket, so they are created before it is
    // moved below.
    createRecycledActor(getActorType(WASHER_TYPE), bucket->getX(), bucket->getY(), FRONT);
    for (const Debris& d : DEBRIS) {
        createRecycledActor(getActorType(d.typeID), bucket->getXCenter(), bucket->getYCenter(), FRONT);
        part(getLastCreatedActor())->applyImpulseInDirection(d.direction, DEBRIS_IMPULSE);
    }
    // The bucket goes to the side away from the foot. With the centre at 240, a foot centred at
    // 300 sends it to x 140, and one at 200 sends it to 460. At exactly 240 neither branch runs
    // and the bucket stays put.
    if (actor->getXCenter() > _BucketCentrePoint) {
        bucket->setX(_BucketSpawnPoint1);
        bucket->setY(0);
    }
    if (_BucketCentrePoint > actor->getXCenter()) {
        bucket->setX(_CentrePoint);
        bucket->setY(0);
    }
}

void Design_411_411::onPlayer(const Collision& c)
{
    // stomp() sets _Stomping as the slam begins and land() clears it, so touching her while
    // hovering or rising does nothing. The foot's bottom must also meet her top.
    if (!isInGroup(c.otherActor, PLAYER_GROUP) || !_Stomping || !c.thisFromBottom || !c.otherFromTop) return;
    putInDeathPose(*c.otherActor);
}

const fw::ClassInfo& Design_411_411::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_411_411")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Hovering", BR_MEMBER(_Hovering))
                                          .attribute("Shadow", BR_MEMBER(_Shadow))
                                          .attribute("Stomping", BR_MEMBER(_Stomping))
                                          .attribute("Time", BR_MEMBER(_Time))
                                          .attribute("Stomp Time", BR_MEMBER(_StompTime))
                                          .attribute("LEFT", BR_MEMBER(_LEFT))
                                          .attribute("Bucket Spawn Point 2", BR_MEMBER(_CentrePoint))
                                          .attribute("Bucket Spawn Point 1", BR_MEMBER(_BucketSpawnPoint1))
                                          .attribute("Bucket Centre Point", BR_MEMBER(_BucketCentrePoint))
                                          .build();
    return info;
}

} // namespace scripts
