/*
 * Steers the piece, collects wisps into _SelfValue and settles what a landing does. Update
 * listeners keep its look, fall speed and two sensors in step with it, while key events go through
 * move(), which reads the sensors' animations. A collision either raises the value, removes the
 * block underneath or ends in land(). land() creates the next piece before it removes this one and
 * its sensors, so the chain of pieces goes on without the scene script.
 */
#include "game/behaviours/blocks/Design_599_599_PuzzleHitodamaBehaviour.h"

#include <string>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

using namespace puzzle;

namespace {
constexpr double kSensorOffset = 10;
constexpr double kMove = 20;
// With kMove at 20 these limits give six columns: offsets -40, -20, 0, 20, 40 and 60 from the
// start x. Both must stay multiples of kMove, because move() tests for the exact bound.
constexpr double kLeftBound = -40, kRightBound = 60; // from the start x
constexpr double kDropSpeed = 20;
constexpr double kMaxValue = 6;

void showSensor(const std::shared_ptr<brisane::Actor>& sensor, const char* animation)
{
    if (sensor) sensor->setAnimation(animation);
}

// A missing sensor counts as not red, so it does not block a move.
bool isRed(const std::shared_ptr<brisane::Actor>& sensor) { return sensor && sensor->getAnimation() == "Red"; }
} // namespace

void Design_599_599_PuzzleHitodamaBehaviour::init()
{
    set(_StartingX, actor->getX());
    actor->setYVelocity(speed());
    // getLastCreatedActor() has to be read straight after each creation; after the second one it
    // would give the left sensor for both.
    createRecycledActor(getActorType(RIGHT_SENSOR), actor->getX() + kSensorOffset, actor->getY(), BACK);
    set(_RightSensor, getLastCreatedActor());
    createRecycledActor(getActorType(LEFT_SENSOR), actor->getX() - kSensorOffset, actor->getY(), BACK);
    set(_LeftSensor, getLastCreatedActor());

    addWhenUpdatedListener(nullptr, [this] {
        // Animations are named after whole values 1 to 6. At 0 no name is set, so the piece keeps
        // the look it was created with.
        if (_SelfValue >= 1 && _SelfValue <= kMaxValue && _SelfValue == int(_SelfValue))
            actor->setAnimation(std::to_string(int(_SelfValue)));
        if (_SelfValue >= kMaxValue + 1) set(_SelfValue, kMaxValue);
    });
    // The speed is set afresh on each update, so letting go of "down" brings back the normal fall,
    // and a change in speed() reaches a piece already in the air.
    addWhenUpdatedListener(nullptr, [this] { actor->setYVelocity(isKeyDown("down") ? kDropSpeed : speed()); });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isOfType(event->otherActor, WISP)) return;
        recycleActor(event->otherActor);
        set(_SelfValue, _SelfValue + 1);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        const auto& under = event->otherActor;
        // Only contact on the piece's underside counts as landing. Wisps are left to the listener
        // above, or touching one from above would settle the piece on it.
        if (!event->thisFromBottom || !under || isOfType(under, WISP)) return;
        if (_SelfValue == 0) {
            land(0, under);
            return;
        }
        if (_SelfValue >= 1 && _SelfValue <= 5) {
            // A piece of value v eats the blocks of kinds 1 to v.
            for (int kind = 1; kind <= _SelfValue; ++kind)
                if (isOfType(under, kindType(kind))) {
                    recycleActor(under);
                    return;
                }
            land(kindType(_SelfValue), under);
            return;
        }
        if (_SelfValue == kMaxValue) land(SIX_BLOCK, under);
        // Above 6 (a seventh wisp before the value step caps it) it falls on.
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (_RightSensor) {
            _RightSensor->setX(actor->getX() + kSensorOffset);
            _RightSensor->setY(actor->getY());
        }
        if (_LeftSensor) {
            _LeftSensor->setX(actor->getX() - kSensorOffset);
            _LeftSensor->setY(actor->getY());
        }
    });
    addKeyStateListener("left", [this](bool pressed) {
        if (pressed) move(-1);
    });
    addKeyStateListener("right", [this](bool pressed) {
        if (pressed) move(+1);
    });
}

void Design_599_599_PuzzleHitodamaBehaviour::move(int direction)
{
    // From a start x of 100 the piece can go no further than 60 on the left and 160 on the right.
    const double bound = _StartingX + (direction < 0 ? kLeftBound : kRightBound);
    if (actor->getX() == bound) return;
    const auto& ahead = direction < 0 ? _LeftSensor : _RightSensor;
    const auto& behind = direction < 0 ? _RightSensor : _LeftSensor;
    // Done before the red test, so even a refused move clears the sensor on the other side. A move
    // refused at the bound returns earlier and clears nothing.
    showSensor(behind, "Green");
    if (isRed(ahead)) return;
    actor->setX(actor->getX() + direction * kMove);
    showSensor(behind, "Green");
}

// Block type 0 means that no block is left behind: the piece just vanishes and the next one
// starts. The position of this piece is read before it is recycled, so the removals stay last.
void Design_599_599_PuzzleHitodamaBehaviour::land(int blockType, const std::shared_ptr<brisane::Actor>& under)
{
    if (blockType) actor->setYVelocity(0);
    createRecycledActor(getActorType(PIECE), _StartingX, PIECE_Y, FRONT);
    // The new block goes one row above the one landed on: with a row pitch of 20 and that block at
    // y 160, it appears at y 140.
    if (blockType) createRecycledActor(getActorType(blockType), actor->getX() + 10, under->getY() - ROW_PITCH, FRONT);
    recycleActor(actor);
    recycleActor(_LeftSensor);
    recycleActor(_RightSensor);
}

const fw::ClassInfo& Design_599_599_PuzzleHitodamaBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_599_599_PuzzleHitodamaBehaviour")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Self Value", BR_MEMBER(_SelfValue))
                                          .attribute("Can Move Right?", BR_MEMBER(_CanMoveRight))
                                          .attribute("CanMoveLeft?", BR_MEMBER(_CanMoveLeft))
                                          .attribute("Left Sensor", BR_MEMBER(_LeftSensor))
                                          .attribute("Right Sensor", BR_MEMBER(_RightSensor))
                                          .build();
    return info;
}

} // namespace scripts
