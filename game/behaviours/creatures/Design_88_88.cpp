/*
 * Uses the current animation as its state: walk() reads it at each update and derives the velocity
 * and _FacingLeft from it. Markers switch between the two walk animations, while a punch shows a
 * punch animation, which makes walk() stop the creature until a timer puts the walk animation
 * back. _Punching spans that time and keeps side contacts from starting a second punch. An object
 * landing on top ends it all through stomped().
 */
#include "game/behaviours/creatures/Design_88_88.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int PUNCH_SOUND = 864, STOMP_SOUND = 2415, DEFEAT_TYPE = 2340;
constexpr double PUNCH_LEFT = 210, PUNCH_RIGHT = 320; // degrees: up and away on either side
constexpr double BOUNCE = 10;
constexpr double RESTORE_MS = 500, RESUME_MS = 1500, OBJECT_PUNCH_MS = 600;

// Holds the null test for the listeners below, which use otherActor without checking it again. It
// compares the other actor's group alone.
bool inGroup(const brisane::Collision& c, int groupID)
{
    return c.otherActor && c.otherActor->getGroup() == brisane::Script::getActorGroup(groupID);
}
} // namespace

void Design_88_88::init()
{
    addWhenUpdatedListener(nullptr, [this] { walk(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, PLAYERS) && !c->thisFromTop) {
            // punchPlayer() sets _Punching at once, so a contact flagged on both sides punches to
            // the left and skips the next line.
            if (c->thisFromLeft && !_Punching) punchPlayer(c->otherActor, true);
            if (c->thisFromRight && !_Punching) punchPlayer(c->otherActor, false);
        }
        // An object on top is left to the stomp listener below and is never punched.
        if (!inGroup(*c, OBJECTS) || c->thisFromTop) return;
        if (c->thisFromLeft && !_Punching) punchObject(c->otherActor, true);
        if (c->thisFromRight && !_Punching) punchObject(c->otherActor, false);
    });
    addCollisionListener(actor, [](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, PLAYERS) && c->thisFromTop) c->otherActor->applyImpulseInDirection(UP, BOUNCE);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, OBJECTS) && c->thisFromTop) stomped();
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, PLAYERS) && c->thisFromBottom && c->otherFromTop) actor->applyImpulseInDirection(UP, BOUNCE);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, MARKERS)) turn(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (inGroup(*c, MARKERS2)) turn(*c);
    });
}

void Design_88_88::walk()
{
    if (!_Alive) return;
    // The order carries meaning: 0 and 1 walk, 2 and 3 punch, and even entries face left. Index 1
    // gives _WalkSpeed and facing right; index 2 gives velocity 0 and facing left. An animation
    // outside the four leaves velocity and facing as they were.
    const std::string* walks[] = {&_WalkLeft, &_WalkRight, &_PushLeft, &_PushRight};
    for (int i = 0; i < 4; ++i)
        if (actor->getAnimation() == *walks[i]) {
            actor->setXVelocity(i == 0 ? -_WalkSpeed : i == 1 ? _WalkSpeed : 0);
            set(_FacingLeft, i % 2 == 0);
        }
}

void Design_88_88::punchPlayer(const std::shared_ptr<brisane::Actor>& her, bool toLeft)
{
    set(_Punching, true);
    her->disableBehavior(behavior_name::Slowdown);
    // The two sides differ in slope. With _PunchForce 20, 210 degrees gives about 17 left and 10
    // up, and 320 degrees about 15 right and 13 up.
    her->applyImpulseInDirection(toLeft ? PUNCH_LEFT : PUNCH_RIGHT, _PunchForce);
    play(PUNCH_SOUND);
    actor->setAnimation(toLeft ? _PushLeft : _PushRight);
    // She is on the side the punch goes to, so `toLeft` also serves as the side that selects her
    // hit pose.
    takeControls(*her, toLeft);
    // The lambda holds its own shared pointer to her, so the actor object still exists when the
    // timer runs.
    runLater(RESTORE_MS, [her, toLeft] {
        if (toLeft) her->enableBehavior(behavior_name::Slowdown);
        giveControlsBack(*her);
        if (!toLeft) her->enableBehavior(behavior_name::Slowdown);
    }, actor);
    // Her controls return at 500 ms and _Punching ends at 1500 ms, which leaves her 1000 ms to get
    // away before a side contact can punch her again.
    runLater(RESUME_MS, [this, toLeft] {
        actor->setAnimation(toLeft ? _WalkLeft : _WalkRight);
        set(_Punching, false);
    }, actor);
}

void Design_88_88::punchObject(const std::shared_ptr<brisane::Actor>& thing, bool toLeft)
{
    set(_Punching, true);
    thing->applyImpulseInDirection(toLeft ? PUNCH_LEFT : PUNCH_RIGHT, _PunchForce);
    play(PUNCH_SOUND);
    actor->setAnimation(toLeft ? _PushLeft : _PushRight);
    runLater(OBJECT_PUNCH_MS, [this, thing, toLeft] {
        set(_Punching, false);
        // Restoring the walk animation is enough to set it moving, since walk() takes the speed
        // from it at a later update. It heads back toward the side it punched.
        actor->setAnimation(toLeft ? _WalkLeft : _WalkRight);
        if (!toLeft) giveControlsBack(*thing);
    }, actor);
}

void Design_88_88::stomped()
{
    set(_Alive, false);
    play(STOMP_SOUND);
    // Layer and position are read from the live actor, so this comes before recycling.
    createOnLayerOf(*actor, DEFEAT_TYPE, actor->getX(), actor->getY());
    recycleActor(actor);
}

void Design_88_88::turn(const brisane::Collision& c)
{
    if (c.thisFromLeft) {
        // Sends it away from the marker: one on its left starts the walk to the right. If both
        // sides are flagged, the second test wins and it walks left.
        actor->setAnimation(_WalkRight);
        set(_FacingLeft, false);
    }
    if (c.thisFromRight) {
        actor->setAnimation(_WalkLeft);
        set(_FacingLeft, true);
    }
}

const fw::ClassInfo& Design_88_88::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_88_88")
                                          .attribute("Walk Left", BR_MEMBER(_WalkLeft))
                                          .attribute("Walk Right", BR_MEMBER(_WalkRight))
                                          .attribute("Facing Left?", BR_MEMBER(_FacingLeft))
                                          .attribute("Walk Speed", BR_MEMBER(_WalkSpeed))
                                          .attribute("Punching", BR_MEMBER(_Punching))
                                          .attribute("Punch Left", BR_MEMBER(_PushLeft))
                                          .attribute("Punch Right", BR_MEMBER(_PushRight))
                                          .attribute("Colliding", BR_MEMBER(_Colliding))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .attribute("Death Left", BR_MEMBER(_DeathLeft))
                                          .attribute("Death Right", BR_MEMBER(_DeathRight))
                                          .attribute("Alive", BR_MEMBER(_Alive))
                                          .attribute("Punch Force", BR_MEMBER(_PunchForce))
                                          .build();
    return info;
}

} // namespace scripts
