/*
 * Handles the player's touch in two listeners, one for the count and one for the sound and
 * picture, after showIfCollected has set the look for a bone already in the saved game. Unlike the
 * tape, the bone is not sent off the screen afterwards.
 */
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

void Design_430_430::init()
{
    // Runs before the listeners are added, so the starting look is settled before a touch is
    // handled.
    showIfCollected(*actor, _TapeNumber, "Clear");
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _TapeNumber, "Solid", progress::TotalBones);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        actor->makeAlwaysSimulate(true);
        // There is no separate picture for a bone taken before: both kinds change to "Collected".
        actor->setAnimation("Collected");
        playSound(getSound(kBoneSound));
    });
}

const fw::ClassInfo& Design_430_430::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_430_430")
                                          .attribute("Collected", BR_MEMBER(_Collected))
                                          .attribute("BoneNumber", BR_MEMBER(_TapeNumber))
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .build();
    return info;
}

} // namespace scripts
