/*
 * Shows by its look whether the wall can be popped, and pops it on contact. The collision listener
 * and the drawing listener share _Stable: once a pop clears it, the drawing listener no longer
 * chooses the animation.
 */
#include "game/behaviours/blocks/Design_380_380_NurikabeBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kPoppingGroup = 8;
constexpr int kPopSound = 2415;
constexpr int kRemovalMs = 2000;
} // namespace

void Design_380_380_NurikabeBehaviour::init()
{
    set(_Stable, true);
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        // Both conditions must hold at the moment of contact; with a value of 5, a touch at 4
        // coins does nothing.
        if (!isInGroup(event->otherActor, kPoppingGroup) || !coinsReach(progress::Coin, _BlockValue)) return;
        set(_Stable, false);
        // _Stable is already false here; otherwise the next drawing would replace "Pop" with
        // "Worried" or "Solid".
        actor->setAnimation("Pop");
        playSound(getSound(kPopSound));
        runLater(kRemovalMs, recycleSelfOnTimer(this), actor);
    });
    addWhenDrawingListener(nullptr, [this] {
        // The coins are read at each drawing, so the look follows gains and losses. If "Coin" is
        // not a number, neither line applies and the last animation stays.
        if (coinsReach(progress::Coin, _BlockValue) && _Stable) actor->setAnimation("Worried");
        if (coinsBelow(progress::Coin, _BlockValue) && _Stable) actor->setAnimation("Solid");
    });
}

const fw::ClassInfo& Design_380_380_NurikabeBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_380_380_NurikabeBehaviour")
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Block X Position", BR_MEMBER(_BlockXPosition))
                                          .attribute("Block Y Position", BR_MEMBER(_BlockYPosition))
                                          .attribute("Unstable", BR_MEMBER(_Unstable))
                                          .attribute("Stable?", BR_MEMBER(_Stable))
                                          .build();
    return info;
}

} // namespace scripts
