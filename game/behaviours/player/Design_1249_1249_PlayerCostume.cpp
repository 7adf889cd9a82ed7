#include "game/behaviours/player/Design_1249_1249_PlayerCostume.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/utils/Utils.h"

namespace scripts {

namespace {
constexpr int COSTUME_TYPE = 2375;
} // namespace

void Design_1249_1249_PlayerCostume::init()
{
    // The default costume type, looked up once the game data is there.
    if (!_ActorCostume) _ActorCostume = getActorType(COSTUME_TYPE);
    const fw::Dynamic list = getGameAttribute("Game List");
    if (list.isArray() && brisane::Utils::contains(list.asArray(), fw::Dynamic(_CostumeCollected))) {
        createRecycledActorOnLayer(_ActorCostume, actor->getX(), actor->getY(), 1, actor->getLayerName());
        set(_Costume, getLastCreatedActor());
        _Costume->moveToTop();
    } else {
        disableThisBehavior();
    }
    addWhenUpdatedListener(nullptr, [this] { step(); });
}

// Switched on again without a costume (nothing in the game does it), the
// step has nothing to move.
void Design_1249_1249_PlayerCostume::step()
{
    if (!_Costume) return;
    _Costume->setX(actor->getX());
    _Costume->setY(actor->getY());
    _Costume->setAnimation(actor->getAnimation());
    _Costume->setCurrentFrame(actor->getCurrentFrame());
}

const fw::ClassInfo& Design_1249_1249_PlayerCostume::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1249_1249_PlayerCostume")
                                          .attribute("Costume", BR_MEMBER(_Costume))
                                          .attribute("Actor Costume", BR_MEMBER(_ActorCostume))
                                          .attribute("Costume Collected", BR_MEMBER(_CostumeCollected))
                                          .build();
    return info;
}

} // namespace scripts
