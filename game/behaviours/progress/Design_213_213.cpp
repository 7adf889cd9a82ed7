#include "game/behaviours/progress/Design_213_213.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/LastingCollectible.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kTapeSound = 2190;
}

Design_213_213::Design_213_213(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Collected", "_Collected");
    nameMap->set("TapeNumber", "_TapeNumber");
    nameMap->set("Block Value", "_BlockValue");
}

void Design_213_213::init()
{
    showIfCollected(*actor, _TapeNumber, "Clear");
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _TapeNumber, "Solid", progress::TotalTapes);
    }));
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        brisane::Actor& tape = *actor;
        tape.makeAlwaysSimulate(true);
        tape.setAnimation(tape.getAnimation() == "Clear" ? "Clear Collected" : "Collected");
        playSound(getSound(kTapeSound));
        riseOffLater(*this);
    }));
}

const fw::ClassInfo& Design_213_213::staticClassInfo()
{
    using C = Design_213_213;
    static const fw::ClassInfo info = declare<C>("scripts.Design_213_213")
                                          .field("_Collected", &C::_Collected)
                                          .field("_TapeNumber", &C::_TapeNumber)
                                          .field("_BlockValue", &C::_BlockValue)
                                          .build();
    return info;
}

} // namespace scripts
