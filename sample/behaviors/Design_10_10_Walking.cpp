/*
 * Turns the held keys into velocities for the actor on every update and points the camera at it.
 * init() decides once whether step() is hooked up at all. step() then splits on the scene's
 * gravity: without it the keys set both axes, with it they set the horizontal one and the vertical
 * speed is touched only to start a jump.
 */
#include "sample/behaviors/Design_10_10_Walking.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"

namespace scripts {

namespace {
constexpr double kJumpSpeed = 16;   // physics units per second, upwards
constexpr double kSpeedFactor = 2;  // walk speed to physics units per second
} // namespace

void Design_10_10_Walking::init()
{
    // canRun is tested here and not in step(), so switching it off later does not stop a listener
    // already added.
    if (!canRun || !actor) return;
    addWhenUpdatedListener(nullptr, [this] { step(); });
}

void Design_10_10_Walking::step()
{
    theEngine().cameraFollow(actor);
    const double pace = speed * kSpeedFactor;
    // Opposite keys held together cancel out to 0. With the default speed of 3 the pace is 3 * 2 =
    // 6.
    const double across = (isKeyDown("right") ? 1 : 0) - (isKeyDown("left") ? 1 : 0);
    actor->setXVelocity(across * pace);
    if (getScene()->gravityY == 0) {
        const double along = (isKeyDown("down") ? 1 : 0) - (isKeyDown("up") ? 1 : 0);
        actor->setYVelocity(along * pace);
        return;
    }
    // Near-zero vertical speed is required, so the key does nothing while the actor is moving up
    // or down. Up is negative, hence the minus sign below.
    if (isKeyPressed(jumpKey) && std::abs(actor->getYVelocity()) < 0.01) {
        actor->setYVelocity(-kJumpSpeed);
        playSound(stepSound);
        setGameAttribute("Coins", asNumber(getGameAttribute("Coins")) + 1);
    }
}

const fw::ClassInfo& Design_10_10_Walking::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_10_10_Walking")
                                          .attribute("Walk Speed", BR_MEMBER(speed))
                                          .attribute("Moves", BR_MEMBER(moves))
                                          .attribute("Jump Table", BR_MEMBER(jumpTable))
                                          .attribute("Lives", BR_MEMBER(lives))
                                          .attribute("Gravity", BR_MEMBER(gravity))
                                          .attribute("Can Run", BR_MEMBER(canRun))
                                          .attribute("Label", BR_MEMBER(label))
                                          .attribute("Tint", BR_MEMBER(tint))
                                          .attribute("Step Sound", BR_MEMBER(stepSound))
                                          .attribute("Jump Key", BR_MEMBER(jumpKey))
                                          .build();
    return info;
}

} // namespace scripts
