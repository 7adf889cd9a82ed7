/*
 * Handles an item's pickup in two collision listeners: the first puts its name into the inventory
 * list, the second, shared with other items, shows and removes it. The list is not consulted at
 * creation, so an item already held does not change how this one starts.
 */
#include "game/behaviours/progress/Design_1263_1263.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ItemPickup.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr size_t kInsertAt = 4;
}

void Design_1263_1263::init()
{
    // Recording first: showing replaces the picture recording reads.
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || actor->getAnimation() != ITEM_SOLID) return;
        // A list of 2 gets the name at index 2, its end; a list of 7 gets it at index 4 and the
        // last three move up by one. Capping the index keeps the iterator within the list. If
        // there is no list, nothing is recorded.
        if (auto items = progress::list(progress::ItemList))
            items->insert(items->begin() + std::ptrdiff_t(std::min(kInsertAt, items->size())), _ItemName);
    });
    listenForItemPickup(*this, _CollectedSFX);
}

const fw::ClassInfo& Design_1263_1263::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1263_1263")
                                          .attribute("Collected", BR_MEMBER(_Collected))
                                          .attribute("ItemName", BR_MEMBER(_ItemName))
                                          .attribute("Collected SFX", BR_MEMBER(_CollectedSFX))
                                          .build();
    return info;
}

} // namespace scripts
