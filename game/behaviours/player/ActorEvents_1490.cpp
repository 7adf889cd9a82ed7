/*
 * Listens for contacts on its actor and, when the other one belongs to the player group, raises
 * that player to the front and applies the shared death pose.
 */
#include "game/behaviours/player/ActorEvents_1490.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

void ActorEvents_1490::init()
{
    addCollisionListener(actor, [](const std::shared_ptr<brisane::Collision>& c) {
        const fw::Dynamic players(getActorGroup(brisane::GameModel::PLAYER_ID));
        // Also filters out a missing actor, which the lines below would dereference.
        if (!isTypeOrGroup(players, c->otherActor.get())) return;
        c->otherActor->bringToFront();
        // Unlike killPlayerOnContact(), this does not ask whether the hazard is on screen.
        putInDeathPose(*c->otherActor, true);
    });
}

const fw::ClassInfo& ActorEvents_1490::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1490").build();
    return info;
}

} // namespace scripts
