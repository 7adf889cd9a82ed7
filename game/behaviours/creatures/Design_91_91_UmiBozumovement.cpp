/*
 * Moves in two phases split by _Activated. Before it is set, a player landing on top starts a
 * rise; touching a marker with the top then records the height in _YPosition, sets the flag and,
 * after a pause, starts the walk. From then on each update writes that height back, and markers at
 * the sides reverse the walk through turn(). _YPosition is used only once _Activated is true, so
 * the two are set together.
 */
#include "game/behaviours/creatures/Design_91_91_UmiBozumovement.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr int kMarkerType = 123;
// Negative is upward, as screen y grows downward.
constexpr double kRiseSpeed = -2;
constexpr double kTurnMs = 2000;
} // namespace

void Design_91_91_UmiBozumovement::init()
{
    // Rider: a player landing on top starts the rise; once risen, she holds it at its height.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedGroup(*c, PLAYERS_GROUP)) return;
        // After activation a landing no longer starts a rise, so the walk and its animation go on
        // undisturbed.
        if (!_Activated && c->thisFromTop) {
            actor->setYVelocity(kRiseSpeed);
            actor->setAnimation(_RiseUp);
        }
        if (_Activated) actor->setY(_YPosition);
    });
    // Markers: the top ends the rise, the sides turn the walk.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedType(*c, kMarkerType)) return;
        if (c->thisFromTop) {
            set(_YPosition, actor->getY() + 1);
            set(_Activated, true);
            actor->setYVelocity(0);
            // Copied now and captured by value, so the turn shown here and the walk two seconds
            // later agree even if _GoingRight changes in between. turn() does not update
            // _GoingRight, which serves only for this first walk.
            const bool right = _GoingRight;
            actor->setAnimation(right ? _TurnRight : _TurnLeft);
            runLater(
                kTurnMs,
                [this, right] {
                    actor->setAnimation(right ? _MoveRight : _MoveLeft);
                    actor->setXVelocity(right ? _Speed : -_Speed);
                },
                actor);
        }
        // A marker on the left sends it right: with _Speed 3 it stands still for 2000 ms and then
        // moves at 3.
        if (c->thisFromLeft) turn(true);
        if (c->thisFromRight) turn(false);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Activated) return;
        actor->makeAlwaysSimulate();
        // Rewritten at each update so that neither gravity nor a push can carry it off the stored
        // height.
        actor->setY(_YPosition);
    });
}

void Design_91_91_UmiBozumovement::turn(bool right)
{
    actor->setXVelocity(0);
    actor->setAnimation(right ? _TurnRight : _TurnLeft);
    runLater(
        kTurnMs,
        [this, right] {
            actor->setYVelocity(0);
            actor->setAnimation(right ? _MoveRight : _MoveLeft);
            actor->setXVelocity(right ? _Speed : -_Speed);
        },
        actor);
}

const fw::ClassInfo& Design_91_91_UmiBozumovement::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_91_91_UmiBozumovement")
                                          .attribute("RiseUp", BR_MEMBER(_RiseUp))
                                          .attribute("Going Right", BR_MEMBER(_GoingRight))
                                          .attribute("Turn Right", BR_MEMBER(_TurnRight))
                                          .attribute("Turn Left", BR_MEMBER(_TurnLeft))
                                          .attribute("Move Right", BR_MEMBER(_MoveRight))
                                          .attribute("Move Left", BR_MEMBER(_MoveLeft))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Activated", BR_MEMBER(_Activated))
                                          .attribute("Y Position", BR_MEMBER(_YPosition))
                                          .build();
    return info;
}

} // namespace scripts
