/*
 * Turns a touch by the player into a counted pickup through two collision listeners on the same
 * actor. The first hands the flag and the shared total to countIfFresh; the second runs the
 * sparkle, the picture, the sound and the departure. At init the stored flag may already have
 * changed the picture, and the second listener reads that picture back to pick the matching
 * collected one.
 */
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
    // The plain pepper is tested first, so a player who carries both kinds hears kPepperSound.
    if (progress::listHas(progress::ItemList, "Pepper")) return kPepperSound;
    if (progress::listHas(progress::ItemList, "Cursed Pepper")) return kCursedPepperSound;
    return kCatSound;
}
} // namespace

void Design_84_84::init()
{
    showIfCollected(*actor, _NekoNumber, "Gold Clear");
    // Counting first: showing replaces the picture counting reads.
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (isInGroup(event->otherActor, PLAYER_GROUP))
            countIfFresh(*actor, _NekoNumber, "Gold", progress::TotalNeko);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        brisane::Actor& cat = *actor;
        cat.makeAlwaysSimulate(true);
        // Both coordinates are reduced by 15, so a cat at (200, 100) gets its effect at (185, 85).
        createRecycledActor(getActorType(kEffectType), cat.getX(true) - kEffectOffset,
                            cat.getY(true) - kEffectOffset, MIDDLE);
        // The old picture is read before it is replaced: "Gold Clear" leads to "Collected Clear",
        // any other one to "Collected".
        cat.setAnimation(cat.getAnimation() == "Gold Clear" ? "Collected Clear" : "Collected");
        playSound(getSound(catSound()));
        riseOffLater(*this);
    });
}

const fw::ClassInfo& Design_84_84::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_84_84")
                                          .attribute("Collected", BR_MEMBER(_Collected))
                                          .attribute("NekoNumber", BR_MEMBER(_NekoNumber))
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Display Collected Cats?", BR_MEMBER(_DisplayCollectedCats))
                                          .build();
    return info;
}

} // namespace scripts
