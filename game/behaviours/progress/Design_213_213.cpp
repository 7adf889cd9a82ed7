/*
 * Splits the player's touch over two contact listeners: one counts the tape through countIfFresh,
 * the other plays the sound, changes the picture and starts the rise. Each listener tests for the
 * player itself, so neither depends on the other having run.
 */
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

void Design_213_213::init()
{
    showIfCollected(*actor, _TapeNumber, "Clear");
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _TapeNumber, "Solid", progress::TotalTapes);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        brisane::Actor& tape = *actor;
        tape.makeAlwaysSimulate(true);
        // The animation shown at the moment of touch decides the next one, so it is read before it
        // is replaced: "Clear" leads to "Clear Collected", anything else to "Collected".
        tape.setAnimation(tape.getAnimation() == "Clear" ? "Clear Collected" : "Collected");
        playSound(getSound(kTapeSound));
        riseOffLater(*this);
    });
}

const fw::ClassInfo& Design_213_213::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_213_213")
                                          .attribute("Collected", BR_MEMBER(_Collected))
                                          .attribute("TapeNumber", BR_MEMBER(_TapeNumber))
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .build();
    return info;
}

} // namespace scripts
