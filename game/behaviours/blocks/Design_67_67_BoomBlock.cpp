/*
 * Registers a single collision listener that tests the toucher, the side and the coin total, then
 * leaves removal to a timer. The attribute table ties the fields to the names the data uses.
 */
#include "game/behaviours/blocks/Design_67_67_BoomBlock.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void Design_67_67_BoomBlock::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        // The contact must be on the block's own upper side, so a player who walks into its flank
        // or bumps it from below leaves it whole.
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || !event->thisFromTop ||
            !coinsReach(progress::Coin, _BlockValue))
            return;
        actor->makeAlwaysSimulate(true);
        pushLanderDown(*actor);
        actor->setAnimation(_Shrink);
        // The 100 ms delay lets the shrink animation show before the block is recycled.
        runLater(100, recycleSelfOnTimer(this), actor);
    });
}

const fw::ClassInfo& Design_67_67_BoomBlock::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_67_67_BoomBlock")
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Shrink", BR_MEMBER(_Shrink))
                                          .attribute("Block X Position", BR_MEMBER(_BlockXPosition))
                                          .attribute("Block Y Position", BR_MEMBER(_BlockYPosition))
                                          .build();
    return info;
}

} // namespace scripts
