/*
 * Walks an actor back and forth with its animation name as the only state. A terrain contact
 * changes the animation, and the next update turns that name into a velocity, so the contact
 * handler sets no speed itself.
 */
#include "game/behaviours/creatures/SideTurnWalker.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr double kWalkSpeed = 12;
} // namespace

void SideTurnWalker::startWalking(bool bottomTurns)
{
    addWhenUpdatedListener(nullptr, [this] {
        const std::string shown = actor->getAnimation();
        // Any other animation, "Collected" included, leaves the x velocity as it was.
        if (shown == "Walk Left") actor->setXVelocity(kWalkSpeed);
        if (shown == "Walk Right") actor->setXVelocity(-kWalkSpeed);
        if (shown == "Collected") actor->setIgnoreGravity(true);
    });
    addCollisionListener(actor, [this, bottomTurns](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedGroup(*c, brisane::GameModel::TERRAIN_ID)) return;
        // Drops the whole contact, even when a side flag is set as well.
        if (!bottomTurns && c->thisFromBottom) return;
        if (c->thisFromLeft) actor->setAnimation("Walk Right");
        // Tested last, so it wins when both side flags are set.
        if (c->thisFromRight) actor->setAnimation("Walk Left");
    });
}

const fw::ClassInfo& ActorEvents_2397::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2397").build();
    return info;
}

const fw::ClassInfo& ActorEvents_2399::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2399").build();
    return info;
}

} // namespace scripts
