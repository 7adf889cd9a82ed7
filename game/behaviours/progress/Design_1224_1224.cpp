/*
 * Splits a pickup between two collision listeners: the one here records the item in the game's
 * list, and the shared one from listenForItemPickup handles the picture, sound and removal. They
 * communicate through the actor's current animation, so the order in which they are added matters.
 */
#include "game/behaviours/progress/Design_1224_1224.h"

#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ItemPickup.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void Design_1224_1224::init()
{
    // The picture doubles as the taken mark: an actor showing "Blank" fails the ITEM_SOLID test
    // below, so its name is not added twice.
    if (progress::listHas(progress::GameList, _ItemName)) actor->setAnimation("Blank");
    // Recording first: showing replaces the picture recording reads.
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (isInGroup(event->otherActor, PLAYER_GROUP) && actor->getAnimation() == ITEM_SOLID)
            progress::append(progress::GameList, _ItemName);
    });
    listenForItemPickup(*this, _CollectedSFX);
}

const fw::ClassInfo& Design_1224_1224::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1224_1224")
                                          .attribute("Collected", BR_MEMBER(_Collected))
                                          .attribute("ItemName", BR_MEMBER(_ItemName))
                                          .attribute("Collected SFX", BR_MEMBER(_CollectedSFX))
                                          .build();
    return info;
}

} // namespace scripts
