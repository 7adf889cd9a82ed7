/*
 * Switches a block between passable and solid by the coin count, with two update listeners that
 * hand over through _LockedSolid. The first acts only while it is false, the second only while it
 * is true.
 */
#include "game/behaviours/blocks/Design_166_166_ObakeBlock.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kCoverMs = 700;
} // namespace

void Design_166_166_ObakeBlock::init()
{
    set(_LockedSolid, false);
    addWhenUpdatedListener(nullptr, [this] {
        // With a block value of 10, 10 coins start the cover and 9 undo the lock. If "Coin" is not
        // a number, neither listener acts and the block keeps its state.
        if (!coinsReach(progress::Coin, _BlockValue) || _LockedSolid) return;
        actor->makeAlwaysSimulate(true);
        actor->setAnimation(_Cover);
        // The task does not read the coins again; if they fall during the cover, the other
        // listener unlocks the block after it has locked.
        runLater(kCoverMs, [this] {
            set(_LockedSolid, true);
            actor->setAnimation(_Solid);
        }, actor);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (!coinsBelow(progress::Coin, _BlockValue) || !_LockedSolid) return;
        set(_LockedSolid, false);
        actor->setAnimation(_Hitodama);
    });
}

const fw::ClassInfo& Design_166_166_ObakeBlock::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_166_166_ObakeBlock")
                                          .attribute("Solid", BR_MEMBER(_Solid))
                                          .attribute("Passable", BR_MEMBER(_Hitodama))
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Cover", BR_MEMBER(_Cover))
                                          .attribute("LockedSolid", BR_MEMBER(_LockedSolid))
                                          .build();
    return info;
}

} // namespace scripts
