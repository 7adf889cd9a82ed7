/*
 * Runs two listeners that share _Active: the drawing one keeps choosing between the solid and
 * pass-through looks until the collision one breaks the block. The choice itself, and the player
 * it follows, come from OneWayLook.
 */
#include "game/behaviours/blocks/Design_97_97.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr double kFeetBelowTop = 40;
constexpr int kBreakSound = 1442;
constexpr int kRemovalMs = 1000;
} // namespace

void Design_97_97::init()
{
    followLastLiveOf(getActorGroup(PLAYER_GROUP));
    set(_Active, true);
    actor->makeAlwaysSimulate(true);
    addWhenDrawingListener(nullptr, [this] {
        // A block at y 200 is solid while the player's top edge is at 160 or higher up. Once
        // _Active is false the look is left alone, otherwise the next frame would replace the
        // shrink animation.
        if (_Active) chooseLook(kFeetBelowTop, actor->getY());
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || !coinsReach(progress::Coin, _BlockValue)) return;
        set(_Active, false);
        actor->setAnimation(_Shrink);
        playSound(getSound(kBreakSound));
        runLater(kRemovalMs, recycleSelfOnTimer(this), actor);
    });
}

const fw::ClassInfo& Design_97_97::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_97_97");
        // Adds the attributes inherited from OneWayLook ahead of the block's own.
        declareLook(b);
        b.attribute("Shrink", BR_MEMBER(_Shrink))
            .attribute("Block Value", BR_MEMBER(_BlockValue))
            .attribute("Active", BR_MEMBER(_Active));
        return b.build();
    }();
    return info;
}

} // namespace scripts
