/*
 * Listens for the actor's collisions and recycles the actor itself, not the one it touched, when
 * the other side matches _ActorType.
 */
#include "game/behaviours/player/Design_5_5_DieOnCollisionWithActorType.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

void Design_5_5_DieOnCollisionWithActorType::init()
{
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // The type is wrapped in a Dynamic because the same test takes a type or a group. Either
        // side of the actor may be hit, as no contact direction is checked.
        if (isTypeOrGroup(fw::Dynamic(_ActorType), c->otherActor.get())) recycleActor(actor);
    });
}

const fw::ClassInfo& Design_5_5_DieOnCollisionWithActorType::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_5_5_DieOnCollisionWithActorType")
                                          .attribute("Actor Type", BR_MEMBER(_ActorType))
                                          .build();
    return info;
}

} // namespace scripts
