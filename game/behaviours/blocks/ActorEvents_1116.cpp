/*
 * Holds the actor on its starting x and lets it follow a clearing neighbour: a collision sets off
 * the animation, and a timer then recycles the actor.
 */
#include "game/behaviours/blocks/ActorEvents_1116.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

namespace {
constexpr int kRemovalMs = 2000;
} // namespace

void ActorEvents_1116::init()
{
    set(_StartingX, actor->getX());
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        // Touching a puzzle block is not enough; the block must already be playing "Disappear"
        // when the collision is reported.
        if (!isInGroup(event->otherActor, puzzle::BLOCK_GROUP) || event->otherActor->getAnimation() != "Disappear")
            return;
        actor->setAnimation("Disappear");
        // The 2000 ms run from this collision, not from the moment the neighbour began to clear,
        // and leave time for the animation to show.
        runLater(kRemovalMs, recycleSelfOnTimer(this), actor);
    });
    addWhenUpdatedListener(nullptr, [this] { actor->setX(_StartingX); });
}

const fw::ClassInfo& ActorEvents_1116::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1116")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Own Type", BR_MEMBER(_OwnType))
                                          .attribute("Self Value", BR_MEMBER(_SelfValue))
                                          .attribute("Value", BR_MEMBER(_Value))
                                          .build();
    return info;
}

} // namespace scripts
