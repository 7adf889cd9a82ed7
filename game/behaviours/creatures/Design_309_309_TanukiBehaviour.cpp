/*
 * Steers a coin thief from three per-update routines and four collision handlers that share a
 * handful of flags. The player's coin count picks between watchWithoutCoins and chase, while steal
 * hands over to runAway by clearing _Thief and setting _Runningaway. stomped reverses both and
 * sets _Stunned, which halts the three routines until the stun animation reaches its end frame.
 * Contacts with the player go to knockBack, steal and stomped, which sort them by side; the rest
 * go to obstacle, whose idle poses the routines leave in place.
 */
#include "game/behaviours/creatures/Design_309_309_TanukiBehaviour.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/FighterKnockback.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int PUFF_TYPE = 2340, COIN_TYPE = 49;
constexpr int VANISH_SOUND = 2360, STUN_SOUND = 2361;
constexpr double WALK = 10, FLEE = 30, RUN = 10;
constexpr double KNOCK = 10, KNOCK_LEFT = 210, KNOCK_RIGHT = 290;
constexpr double THROW = 10, THROW_LEFT = 245, THROW_RIGHT = 305;
constexpr double KNOCK_MS = 250;
constexpr int STUN_END_FRAME = 23;
constexpr double FLOOR_MARGIN = 30;

// "Coin" when it is a number; NaN otherwise, so every comparison fails.
double coins()
{
    const fw::Dynamic v = brisane::Script::getGameAttribute(progress::Coin);
    return v.isNumber() ? v.asFloat() : std::nan("");
}
// Both bounds are excluded, so 30 lies in neither 10 to 30 nor 30 to 80.
bool between(double v, double low, double high) { return v > low && v < high; }
} // namespace

void Design_309_309_TanukiBehaviour::init()
{
    addWhenUpdatedListener(nullptr, [this] { watchWithoutCoins(); });
    addWhenUpdatedListener(nullptr, [this] { chase(); });
    addWhenUpdatedListener(nullptr, [this] { runAway(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, PLAYERS)) knockBack(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, PLAYERS)) steal(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, PLAYERS)) stomped(*c);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchesGroup(*c, PLAYERS)) obstacle(*c);
    });
    // Ends the stun. Nothing else here clears _Stunned, so both stun animations must reach frame
    // 23 or the tanuki stays down.
    addWhenUpdatedListener(nullptr, [this] {
        const std::string now = actor->getAnimation();
        if ((now == "Stun Left" || now == "Stun Right") && actor->getCurrentFrame() == STUN_END_FRAME)
            set(_Stunned, false);
    });
}

double Design_309_309_TanukiBehaviour::dx() const { return _Player->getXCenter() - actor->getXCenter(); }
double Design_309_309_TanukiBehaviour::dy() const { return _Player->getYCenter() - actor->getYCenter(); }

void Design_309_309_TanukiBehaviour::runWith(double speed, const char* animation, const char* unless)
{
    // The speed is set even when the pose is kept. obstacle puts up an idle pose at a barrier, and
    // naming it as `unless` keeps the next update from replacing it with the run. The opposite
    // idle pose does not match, so turning round brings the run back.
    actor->setXVelocity(speed);
    if (actor->getAnimation() != unless) actor->setAnimation(animation);
}

void Design_309_309_TanukiBehaviour::watchWithoutCoins()
{
    if (!_Player || !(coins() == 0) || !_Thief || _Stunned || _Runningaway) return;
    // Panic starts inside 80 and ends only beyond 120. Between the two, say at dx 100, no branch
    // here runs and the last speed, pose and flag carry on, which keeps it from flickering at a
    // single edge.
    if (dx() > 120 || dx() < -120) {
        if (_FacingRight) {
            actor->setXVelocity(WALK);
            actor->setAnimation("Walk Right");
        } else {
            actor->setXVelocity(-WALK);
            actor->setAnimation("Walk Left");
        }
        set(_Panicking, false);
    }
    if (between(dx(), 30, 80)) {
        set(_FacingRight, false);
        set(_Panicking, true);
        runWith(-FLEE, "Flee Left", "Idle Worry Left");
    }
    if (between(dx(), -80, -30)) {
        set(_FacingRight, true);
        set(_Panicking, true);
        runWith(FLEE, "Flee Right", "Idle Worry Right");
    }
    // At dx 20 the hop adds 80 or more to its centre, leaving dx at -60 or less, so the mirrored
    // test below cannot send it straight back.
    if (between(dx(), 10, 30) && between(dy(), -80, 80)) vanish(true);
    if (between(dx(), -30, -10) && between(dy(), -80, 80)) vanish(false);
}

void Design_309_309_TanukiBehaviour::vanish(bool toRight)
{
    createOnLayerOf(*actor, PUFF_TYPE, actor->getX(), actor->getY());
    play(VANISH_SOUND);
    actor->setX(actor->getXCenter() + (toRight ? 80 : -80));
    set(_FacingRight, toRight);
}

void Design_309_309_TanukiBehaviour::chase()
{
    // !(coins() >= 1) is true for NaN, whereas coins() < 1 would be false and let the chase go on
    // without a count.
    if (!_Player || !(coins() >= 1) || !_Thief || _Stunned) return;
    if (dx() > 10) {
        set(_FacingRight, true);
        runWith(RUN, "Chase Run Right", "Idle Right");
    }
    if (dx() < -10) {
        set(_FacingRight, false);
        runWith(-RUN, "Chase Run Left", "Idle Left");
    }
}

void Design_309_309_TanukiBehaviour::runAway()
{
    if (!_Player || !_Runningaway || _Stunned) return;
    if (dx() > 10) {
        set(_FacingRight, false);
        runWith(-RUN, "Coin Run Left", "Coin Idle Left");
    }
    if (dx() < -10) {
        set(_FacingRight, true);
        runWith(RUN, "Coin Run right", "Coin Idle Right");
    }
}

void Design_309_309_TanukiBehaviour::knockBack(const brisane::Collision& c)
{
    const std::shared_ptr<brisane::Actor> her = c.otherActor;
    // A contact with both a top and a side flag passes neither this test nor the one in the loop,
    // so a corner touch gives no push.
    if (c.thisFromTop && !c.thisFromLeft && !c.thisFromRight) her->applyImpulseInDirection(UP, KNOCK);
    for (const bool left : {true, false}) {
        if (!(left ? c.thisFromLeft : c.thisFromRight) || c.thisFromTop) continue;
        her->applyImpulseInDirection(left ? KNOCK_LEFT : KNOCK_RIGHT, KNOCK);
        takeControls(*her, left);
        // The timer holds its own pointer to her, because the collision reference need not outlive
        // this call.
        runLater(KNOCK_MS, [her] { giveControlsBack(*her); }, actor);
    }
}

void Design_309_309_TanukiBehaviour::steal(const brisane::Collision& c)
{
    // Needing a coin keeps Coin from going below zero, and dropping contacts from above leaves
    // those to stomped, so one contact never both steals and stuns.
    if (!(coins() >= 1) || !_Thief || _Stunned || c.thisFromTop) return;
    progress::addTo(progress::Coin, -1);
    progress::addTo(progress::TotalCoin, -1);
    set(_Thief, false);
    set(_Runningaway, true);
    if (_TanukisCoins == 0) set(_TanukisCoins, 1.0);
}

void Design_309_309_TanukiBehaviour::stomped(const brisane::Collision& c)
{
    if (!c.thisFromTop) return;
    set(_Stunned, true);
    set(_Runningaway, false);
    set(_Thief, true);
    actor->setXVelocity(0);
    // Read before the pose changes below, so that a second stomp during the stun is silent.
    const std::string now = actor->getAnimation();
    if (now != "Stun Left" && now != "Stun Right") play(STUN_SOUND);
    if (_FacingRight) {
        actor->setAnimation("Stun Left");
        actor->setXVelocity(0);
        // throwCoin sets the count to 0, so a further stomp throws nothing until another theft.
        if (_TanukisCoins == 1) throwCoin(THROW_LEFT, true);
    }
    if (!_FacingRight) {
        actor->setAnimation("Stun Right");
        actor->setXVelocity(0);
        if (_TanukisCoins == 1) throwCoin(THROW_RIGHT, false);
    }
}

void Design_309_309_TanukiBehaviour::throwCoin(double direction, bool frontFirst)
{
    createOnLayerOf(*actor, COIN_TYPE, std::round(actor->getXCenter()), actor->getY());
    // Must be read right after the creation, before another actor becomes the last one.
    const std::shared_ptr<brisane::Actor> coin = getLastCreatedActor();
    if (frontFirst) coin->bringToFront();
    coin->applyImpulseInDirection(direction, THROW);
    if (!frontFirst) coin->bringToFront();
    set(_TanukisCoins, 0.0);
}

void Design_309_309_TanukiBehaviour::obstacle(const brisane::Collision& c)
{
    // Skips whatever lies 30 or more further down, such as a floor: with its own Y at 100, an
    // obstacle at 129 counts and one at 130 does not.
    if (!c.otherActor || !(actor->getY() + FLOOR_MARGIN > c.otherActor->getY()) || _Stunned) return;
    auto standAt = [&](const char* left, const char* right) {
        if (c.thisFromLeft && !_FacingRight) actor->setAnimation(left);
        if (c.thisFromRight && _FacingRight) actor->setAnimation(right);
    };
    if (coins() >= 1 && _TanukisCoins == 0) return standAt("Idle Left", "Idle Right");
    if (_Panicking) return standAt("Idle Worry Left", "Idle Worry Right");
    if (_Runningaway) return standAt("Coin Idle Left", "Coin Idle Right");
    // None of the three cases above applied, so it turns away from the touched side. The right
    // side is tested last and wins if both are flagged.
    if (c.thisFromLeft) {
        actor->setXVelocity(WALK);
        actor->setAnimation("Walk Right");
        set(_FacingRight, true);
    }
    if (c.thisFromRight) {
        actor->setXVelocity(-WALK);
        actor->setAnimation("Walk Left");
        set(_FacingRight, false);
    }
}

const fw::ClassInfo& Design_309_309_TanukiBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_309_309_TanukiBehaviour")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Facing Right?", BR_MEMBER(_FacingRight))
                                          .attribute("Thief", BR_MEMBER(_Thief))
                                          .attribute("On Ground?", BR_MEMBER(_OnGround))
                                          .attribute("Stunned", BR_MEMBER(_Stunned))
                                          .attribute("Running away?", BR_MEMBER(_Runningaway))
                                          .attribute("Panicking", BR_MEMBER(_Panicking))
                                          .attribute("Punch Force", BR_MEMBER(_PunchForce))
                                          .attribute("Tanukis Coins", BR_MEMBER(_TanukisCoins))
                                          .build();
    return info;
}

} // namespace scripts
