/*
 * Makes a puff of dust on landing after a jump. The key listener arms a flag after a short delay,
 * and the collision listener spends it on the first suitable ground contact, so one arming gives
 * one puff. Walking off a ledge without a press gives none.
 */
#include "game/behaviours/player/Design_101_101_Dust.h"

#include <string>

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

namespace {
constexpr int DUST_TYPE = 162;
// Without the wait, a ground contact still reported just after the press could count as the
// landing and use up the arming.
constexpr double ARM_DELAY = 50; // ms
constexpr double DUST_BELOW_TOP = 20;
} // namespace

void Design_101_101_Dust::init()
{
    set(_OffGround, false);
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        const fw::Dynamic ground(getActorGroup(brisane::GameModel::TERRAIN_ID));
        // Returning during a transition leaves the flag armed.
        if (!isTypeOrGroup(ground, c->otherActor.get()) || isTransitioning()) return;
        if (!c->thisFromBottom || !_OffGround) return;
        // A player whose top is at y 300 gets the dust at 320.
        createRecycledActorOnLayer(getActorType(DUST_TYPE), c->thisActor->getX(true),
                                   c->thisActor->getY(true) + DUST_BELOW_TOP, 0, std::to_string(actor->getLayerID()));
        set(_OffGround, false);
    });
    addKeyStateListener(_JumpKey, [this](bool pressed) {
        if (pressed) runLater(ARM_DELAY, [this] { set(_OffGround, true); }, actor);
    });
}

const fw::ClassInfo& Design_101_101_Dust::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_101_101_Dust")
                                          .attribute("Off Ground", BR_MEMBER(_OffGround))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .build();
    return info;
}

} // namespace scripts
