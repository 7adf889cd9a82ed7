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

Design_1263_1263::Design_1263_1263(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
    nameMap->set("ItemName", "_ItemName");
    nameMap->set("Collected SFX", "_CollectedSFX");
}

void Design_1263_1263::init()
{
    // Recording first: showing replaces the picture recording reads.
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || actor->getAnimation() != ITEM_SOLID) return;
        if (auto items = progress::list(progress::ItemList))
            items->insert(items->begin() + std::ptrdiff_t(std::min(kInsertAt, items->size())), _ItemName);
    }));
    listenForItemPickup(*this, _CollectedSFX);
}

const fw::ClassInfo& Design_1263_1263::staticClassInfo()
{
    using C = Design_1263_1263;
    static const fw::ClassInfo info = declare<C>("scripts.Design_1263_1263")
                                          .field("_Collected", &C::_Collected)
                                          .field("_ItemName", &C::_ItemName)
                                          .field("_CollectedSFX", &C::_CollectedSFX)
                                          .build();
    return info;
}

} // namespace scripts
