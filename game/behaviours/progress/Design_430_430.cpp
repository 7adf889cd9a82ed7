#include "game/behaviours/progress/Design_430_430.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/LastingCollectible.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kBoneSound = 2191;
}

Design_430_430::Design_430_430(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
    nameMap->set("BoneNumber", "_TapeNumber");
    nameMap->set("Block Value", "_BlockValue");
}

void Design_430_430::init()
{
    showIfCollected(*actor, _TapeNumber, "Clear");
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _TapeNumber, "Solid", progress::TotalBones);
    }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        actor->makeAlwaysSimulate(true);
        actor->setAnimation("Collected");
        playSound(getSound(kBoneSound));
    }));
}

const fw::ClassInfo& Design_430_430::staticClassInfo()
{
    using C = Design_430_430;
    static const fw::ClassInfo info = declare<C>("scripts.Design_430_430")
                                          .field("_Collected", &C::_Collected)
                                          .field("_TapeNumber", &C::_TapeNumber)
                                          .field("_BlockValue", &C::_BlockValue)
                                          .build();
    return info;
}

} // namespace scripts
