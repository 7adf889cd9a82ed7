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

Design_10_10_Walking::Design_10_10_Walking(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Walk Speed", "speed");
    speed = 3;
    nameMap->set("Moves", "moves");
    moves = fw::newArray();
    nameMap->set("Jump Table", "jumpTable");
    jumpTable = fw::newStringMap();
    nameMap->set("Lives", "lives");
    lives = 3;
    nameMap->set("Gravity", "gravity");
    gravity = 9.8;
    nameMap->set("Can Run", "canRun");
    canRun = true;
    nameMap->set("Label", "label");
    label = "walker";
    nameMap->set("Tint", "tint");
    nameMap->set("Step Sound", "stepSound");
    nameMap->set("Jump Key", "jumpKey");
    jumpKey = "action1";
}

void Design_10_10_Walking::init()
{
    if (!canRun || !actor) return;
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { step(); }));
}

void Design_10_10_Walking::step()
{
    if (auto self = actor.lock()) theEngine().cameraFollow(self);
    const double pace = speed * kSpeedFactor;
    const double across = (isKeyDown("right") ? 1 : 0) - (isKeyDown("left") ? 1 : 0);
    actor->setXVelocity(across * pace);
    if (getScene()->gravityY == 0) {
        const double along = (isKeyDown("down") ? 1 : 0) - (isKeyDown("up") ? 1 : 0);
        actor->setYVelocity(along * pace);
        return;
    }
    if (isKeyPressed(jumpKey) && std::abs(actor->getYVelocity()) < 0.01) {
        actor->setYVelocity(-kJumpSpeed);
        playSound(stepSound);
        setGameAttribute("Coins", asNumber(getGameAttribute("Coins")) + 1);
    }
}

const fw::ClassInfo& Design_10_10_Walking::staticClassInfo()
{
    using C = Design_10_10_Walking;
    static const fw::ClassInfo info = declare<C>("scripts.Design_10_10_Walking")
                                          .field("speed", &C::speed)
                                          .field("moves", &C::moves)
                                          .field("jumpTable", &C::jumpTable)
                                          .field("lives", &C::lives)
                                          .field("gravity", &C::gravity)
                                          .field("canRun", &C::canRun)
                                          .field("label", &C::label)
                                          .field("tint", &C::tint)
                                          .field("stepSound", &C::stepSound)
                                          .field("jumpKey", &C::jumpKey)
                                          .build();
    return info;
}

} // namespace scripts
