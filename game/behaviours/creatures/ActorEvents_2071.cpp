/*
 * Keeps the walking direction in the animation name: markers and bounds only switch the animation,
 * and an update listener turns the name into a velocity.
 */
#include "game/behaviours/creatures/ActorEvents_2071.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr int kTurnMarker = 123;
constexpr double kWalkSpeed = 5;
constexpr double kScreenRight = 480, kScreenLeft = -80, kSceneLeft = 20;
} // namespace

void ActorEvents_2071::init()
{
    actor->makeAlwaysSimulate();
    addWhenUpdatedListener(nullptr, [this] {
        const std::string shown = actor->getAnimation();
        if (shown == "Walk Left") actor->setXVelocity(-kWalkSpeed);
        if (shown == "Walk Right") actor->setXVelocity(kWalkSpeed);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedType(*c, kTurnMarker)) return;
        // A marker met on the walker's left side sends it right, and one on its right side sends
        // it left.
        if (c->thisFromLeft) actor->setAnimation("Walk Right");
        else if (c->thisFromRight) actor->setAnimation("Walk Left");
    });
    // Bounds: back from either side of the screen and from the scene's left edge.
    addWhenUpdatedListener(nullptr, [this] {
        // These two limits follow the camera, since they use the screen position, and leave 80 px
        // of room beyond the left edge.
        if (actor->getScreenX() > kScreenRight) actor->setAnimation("Walk Left");
        if (actor->getScreenX() < kScreenLeft) actor->setAnimation("Walk Right");
        // Uses the scene position and comes last, so near the scene's start it overrides a turn to
        // the left.
        if (actor->getX() < kSceneLeft) actor->setAnimation("Walk Right");
    });
}

const fw::ClassInfo& ActorEvents_2071::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2071").build();
    return info;
}

} // namespace scripts
