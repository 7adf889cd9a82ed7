#include "game/behaviours/progress/Design_84_84.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/LastingCollectible.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kEffectType = 2349;
constexpr double kEffectOffset = 15;
constexpr int kPepperSound = 1606;
constexpr int kCursedPepperSound = 2097;
constexpr int kCatSound = 857;

int catSound()
{
    if (progress::listHas(progress::ItemList, "Pepper")) return kPepperSound;
    if (progress::listHas(progress::ItemList, "Cursed Pepper")) return kCursedPepperSound;
    return kCatSound;
}
} // namespace

Design_84_84::Design_84_84(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
    nameMap->set("NekoNumber", "_NekoNumber");
    nameMap->set("Block Value", "_BlockValue");
    nameMap->set("Display Collected Cats?", "_DisplayCollectedCats");
}

void Design_84_84::init()
{
    showIfCollected(*actor, _NekoNumber, "Gold Clear");
    // Counting first: showing replaces the picture counting reads.
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _NekoNumber, "Gold", progress::TotalNeko);
    }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        brisane::Actor& cat = *actor;
        cat.makeAlwaysSimulate(true);
        createRecycledActor(getActorType(kEffectType), cat.getX(true) - kEffectOffset,
                            cat.getY(true) - kEffectOffset, MIDDLE);
        cat.setAnimation(cat.getAnimation() == "Gold Clear" ? "Collected Clear" : "Collected");
        playSound(getSound(catSound()));
        riseOffLater(*this);
    }));
}

const fw::ClassInfo& Design_84_84::staticClassInfo()
{
    using C = Design_84_84;
    static const fw::ClassInfo info = declare<C>("scripts.Design_84_84")
                                          .field("_Collected", &C::_Collected)
                                          .field("_NekoNumber", &C::_NekoNumber)
                                          .field("_BlockValue", &C::_BlockValue)
                                          .field("_DisplayCollectedCats", &C::_DisplayCollectedCats)
                                          .build();
    return info;
}

} // namespace scripts
