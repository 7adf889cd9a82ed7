/*
 * Drives the creature from update, drawing and collision listeners that share _OnGround. Updates
 * set its chase velocity, its facing animation and its limits at the scene's bottom and above the
 * screen; contacts with terrain or objects start jumps, and contacts with falling coins replace
 * the coin. A jump clears _OnGround, which stops the facing animation and the hop impulses until a
 * finished jump animation or the timer in kickUp() sets it again.
 */
#include "game/behaviours/creatures/Design_707_707.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int FALLING_COIN_TYPE = 1325, SNATCHED_TYPE = 1604;
constexpr int SNATCH_SOUND = 858;
constexpr double CHASE_RANGE = 40, SPEED = 10;
constexpr double FLOOR_MARGIN = 59;
constexpr double LEAP_LEFT = 225, LEAP_RIGHT = 315, LEAP = 50, OBJECT_JUMP = 40;
constexpr double FLOOR_GUARD = 40, CEILING = -70, PUSH_DOWN = 10;
constexpr int HOP_UP_FRAME = 5, HOP_DOWN_FRAME = 11;
constexpr double HOP_UP = 6, HOP_DOWN = 5;
constexpr double JUMP_MS = 1000;
} // namespace

void Design_707_707::init()
{
    addWhenUpdatedListener(nullptr, [this] { chase(); });
    addWhenUpdatedListener(nullptr, [this] {
        // In the air the jump animation must stay in place, because the landing test in the
        // drawing listener looks for it by name.
        if (!_OnGround) return;
        if (!_FacingRight) actor->setAnimation("Left");
        if (_FacingRight) actor->setAnimation("Right");
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, TERRAIN)) jumpFrom(*c, false);
    });
    addWhenDrawingListener(nullptr, [this] {
        const std::string now = actor->getAnimation();
        // A leap from terrain lands only through this test, as its timer in jumpFrom() stops the
        // fall without setting _OnGround.
        if (!actor->isAnimationPlaying() && (now == "Jump Left" || now == "Jump Right")) set(_OnGround, true);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, OBJECTS)) jumpFrom(*c, true);
    });
    addWhenUpdatedListener(nullptr, [this] { guard(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesType(*c, FALLING_COIN_TYPE)) snatch(*c);
    });
    addWhenDrawingListener(nullptr, [this] { hop(); });
}

void Design_707_707::chase()
{
    if (!_Player) return;
    // Within 40 px neither branch runs, and the last velocity and facing stay. With the player at
    // 300 and the creature at 250 the gap is 50, so it goes right at 10; at 280 the gap is 30 and
    // nothing changes.
    if (_Player->getXCenter() - actor->getXCenter() > CHASE_RANGE) {
        actor->setXVelocity(SPEED);
        set(_FacingRight, true);
    }
    if (_Player->getXCenter() - actor->getXCenter() < -CHASE_RANGE) {
        actor->setXVelocity(-SPEED);
        set(_FacingRight, false);
    }
}

void Design_707_707::jumpFrom(const brisane::Collision& c, bool overObject)
{
    // Drops contacts whose other actor lies 59 px or more below this one's y, such as a floor.
    // With y at 100, an other actor at 150 passes (159 > 150) and one at 159 does not.
    if (!(actor->getY() + FLOOR_MARGIN > c.otherActor->getY())) return;
    for (const bool left : {true, false}) {
        // The left side is tried first and its jump clears _OnGround, so a contact on both sides
        // still starts a single jump.
        if (!(left ? c.thisFromLeft : c.thisFromRight) || !_OnGround || c.otherFromTop) continue;
        set(_OnGround, false);
        actor->setAnimation(left ? "Jump Left" : "Jump Right");
        if (overObject) kickUp(OBJECT_JUMP, true);
        else {
            // With screen y down, 225 degrees is up and left and 315 up and right, toward the wall
            // that was touched. A strength of 50 splits into about 35 sideways and 35 up.
            actor->applyImpulseInDirection(left ? LEAP_LEFT : LEAP_RIGHT, LEAP);
            runLater(JUMP_MS, [this] { actor->setYVelocity(0); }, actor);
        }
    }
}

void Design_707_707::kickUp(double strength, bool lands)
{
    actor->applyImpulseInDirection(UP, strength);
    runLater(JUMP_MS, [this, lands] {
        actor->setYVelocity(0);
        // Set only after the full second, so an object jump cannot be followed by another before
        // then unless the jump animation finishes first.
        if (lands) set(_OnGround, true);
    }, actor);
}

void Design_707_707::guard()
{
    // Measured in the scene, while the upper limit below is measured on the screen. In a scene 640
    // high the kick comes from y 600 on, at each update that finds it there.
    if (actor->getY() >= getSceneHeight() - FLOOR_GUARD) kickUp(OBJECT_JUMP, true);
    if (actor->getScreenY() < CEILING) actor->setYVelocity(PUSH_DOWN);
}

void Design_707_707::snatch(const brisane::Collision& c)
{
    const std::shared_ptr<brisane::Actor> coin = c.otherActor;
    // The coin's position is read before the coin is recycled, so the replacement appears where it
    // was.
    createRecycledActor(getActorType(SNATCHED_TYPE), coin->getX(), coin->getY(), FRONT);
    recycleActor(coin);
    play(SNATCH_SOUND);
}

void Design_707_707::hop()
{
    if (!_OnGround) return;
    // Only the frame number is tested, not the animation's name, and the impulse is applied at
    // each drawing that finds this frame showing.
    if (actor->getCurrentFrame() == HOP_UP_FRAME) actor->applyImpulseInDirection(UP, HOP_UP);
    if (actor->getCurrentFrame() == HOP_DOWN_FRAME) actor->applyImpulseInDirection(DOWN, HOP_DOWN);
}

const fw::ClassInfo& Design_707_707::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_707_707")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Facing Right?", BR_MEMBER(_FacingRight))
                                          .attribute("Thief", BR_MEMBER(_Thief))
                                          .attribute("On Ground?", BR_MEMBER(_OnGround))
                                          .attribute("Stunned", BR_MEMBER(_Stunned))
                                          .attribute("Running away?", BR_MEMBER(_Runningaway))
                                          .attribute("Active", BR_MEMBER(_Panicking))
                                          .attribute("Punch Force", BR_MEMBER(_PunchForce))
                                          .attribute("Tanukis Coins", BR_MEMBER(_TanukisCoins))
                                          .attribute("Walk Right", BR_MEMBER(_WalkRight))
                                          .attribute("Facing Left?", BR_MEMBER(_FacingLeft))
                                          .attribute("Walk Left", BR_MEMBER(_WalkLeft))
                                          .build();
    return info;
}

} // namespace scripts
