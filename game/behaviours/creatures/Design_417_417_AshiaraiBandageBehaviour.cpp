/*
 * An actor is held at a fixed offset from another one until contact with a washer clears _Alive,
 * after which its position is no longer set here. Recycling is a separate step, started by leaving
 * the scene.
 */
#include "game/behaviours/creatures/Design_417_417_AshiaraiBandageBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/creatures/BossShared.h"

namespace scripts {

namespace {
constexpr int WASHER_TYPE = 733;
constexpr double RECYCLE_MS = 1000;
} // namespace

void Design_417_417_AshiaraiBandageBehaviour::init()
{
    actor->makeAlwaysSimulate();
    set(_Alive, true);
    actor->setAnimation(_Animation);
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Alive) return;
        // The offset is added to the foot's own position: a foot at x 100 with _PositionX at 30
        // puts the bandage at 130.
        actor->setX(part(_AshiaraiYashiki)->getX() + _PositionX);
        actor->setY(part(_AshiaraiYashiki)->getY() + _PositionY);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // Only the hold is released here; the actor itself stays until the listener below sees it
        // leave the scene.
        if (isOfActorType(WASHER_TYPE, c->otherActor)) set(_Alive, false);
    });
    addActorPositionListener(actor, [this](bool, bool, bool, bool leftScene) {
        // Nothing here cancels the timer if the actor comes back into the scene before it runs
        // out.
        if (leftScene) runLater(RECYCLE_MS, recycleSelfOnTimer(this), actor);
    });
}

const fw::ClassInfo& Design_417_417_AshiaraiBandageBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_417_417_AshiaraiBandageBehaviour")
                                          .attribute("Ashiarai Yashiki", BR_MEMBER(_AshiaraiYashiki))
                                          .attribute("Position X", BR_MEMBER(_PositionX))
                                          .attribute("Position Y", BR_MEMBER(_PositionY))
                                          .attribute("Alive", BR_MEMBER(_Alive))
                                          .attribute("Animation", BR_MEMBER(_Animation))
                                          .build();
    return info;
}

} // namespace scripts
