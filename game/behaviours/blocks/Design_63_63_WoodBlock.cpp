/*
 * Breaks in two steps joined by a timer. The collision listener checks the lander and the coin
 * count and starts the break animation, and burst() later replaces the block with splinters. The
 * delay gives the animation time to show.
 */
#include "game/behaviours/blocks/Design_63_63_WoodBlock.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/CoinLimit.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kBurstSound = 2413;
constexpr double kSplinterImpulse = 20;
struct Splinter {
    int type;
    double direction; // degrees; 270 is straight up
};
// Angles run clockwise on screen because y grows downwards: 225 throws a splinter up and to the
// left, 295 steeply up and to the right.
constexpr Splinter kSplinters[] = {{106, 270}, {110, 225}, {108, 295}};
} // namespace

void Design_63_63_WoodBlock::init()
{
    actor->makeAlwaysSimulate(true);
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        // All three must hold: a player, contact on the block's top and enough coins. Otherwise
        // the block stays whole and acts as plain ground.
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || !event->thisFromTop ||
            !coinsReach(progress::Coin, _BlockValue))
            return;
        pushLanderDown(*actor);
        actor->setAnimation(_Break);
        // The timer is tied to the block, which burst() still needs for its position.
        runLater(100, [this] { burst(); }, actor);
    });
}

void Design_63_63_WoodBlock::burst()
{
    playSound(getSound(kBurstSound));
    for (const Splinter& s : kSplinters) {
        // Each splinter starts at the block's centre, so the block can be recycled only after the
        // loop.
        createRecycledActor(getActorType(s.type), actor->getXCenter(), actor->getYCenter(), MIDDLE);
        if (auto splinter = getLastCreatedActor()) splinter->applyImpulseInDirection(s.direction, kSplinterImpulse);
    }
    recycleActor(actor);
}

const fw::ClassInfo& Design_63_63_WoodBlock::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_63_63_WoodBlock")
                                          .attribute("Block Value", BR_MEMBER(_BlockValue))
                                          .attribute("Break", BR_MEMBER(_Break))
                                          .attribute("Block X Position", BR_MEMBER(_BlockXPosition))
                                          .attribute("Block Y Position", BR_MEMBER(_BlockYPosition))
                                          .build();
    return info;
}

} // namespace scripts
