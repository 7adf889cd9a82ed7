#include "game/behaviours/progress/Design_1224_1224.h"

#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ItemPickup.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

Design_1224_1224::Design_1224_1224(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
    nameMap->set("ItemName", "_ItemName");
    nameMap->set("Collected SFX", "_CollectedSFX");
}

void Design_1224_1224::init()
{
    if (progress::listHas(progress::GameList, _ItemName)) actor->setAnimation("Blank");
    // Recording first: showing replaces the picture recording reads.
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (isInGroup(event->otherActor, PLAYER_GROUP) && actor->getAnimation() == ITEM_SOLID)
            progress::append(progress::GameList, _ItemName);
    }));
    listenForItemPickup(*this, _CollectedSFX);
}

const fw::ClassInfo& Design_1224_1224::staticClassInfo()
{
    using C = Design_1224_1224;
    static const fw::ClassInfo info = declare<C>("scripts.Design_1224_1224")
                                          .field("_Collected", &C::_Collected)
                                          .field("_ItemName", &C::_ItemName)
                                          .field("_CollectedSFX", &C::_CollectedSFX)
                                          .build();
    return info;
}

} // namespace scripts
