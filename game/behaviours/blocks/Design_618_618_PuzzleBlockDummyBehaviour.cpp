/*
 * Moves a preview block up with the stack and swaps it for a real one. The kind drawn in init()
 * picks both the animation shown on the way and the type created at the top, so the player sees in
 * advance what will arrive.
 */
#include "game/behaviours/blocks/Design_618_618_PuzzleBlockDummyBehaviour.h"

#include <string>

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

using namespace puzzle;

namespace {
constexpr double kOutOfBoardY = 500;
} // namespace

void Design_618_618_PuzzleBlockDummyBehaviour::init()
{
    set(_StartingX, actor->getX());
    set(_BlockSelection, randomInt(1, 5));
    actor->setAnimation(std::to_string(int(_BlockSelection)));
    addWhenUpdatedListener(nullptr, [this] {
        // Negative y is upwards. The block creator uses the same speed() / 10, which keeps the
        // rows and the creator climbing at one rate.
        actor->setYVelocity(-(speed() / 10));
        actor->setX(_StartingX);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getY() > REAL_Y) return;
        // The dummy is moved far off the board first, so it does not overlap the real block
        // created at the same spot.
        actor->setY(kOutOfBoardY);
        // A kind changed by the data to one outside 1 to 5 makes no block.
        if (const int real = kindType(_BlockSelection))
            createRecycledActor(getActorType(real), _StartingX, REAL_Y, FRONT);
        recycleActor(actor);
    });
}

const fw::ClassInfo& Design_618_618_PuzzleBlockDummyBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_618_618_PuzzleBlockDummyBehaviour")
                                          .attribute("Block Selection", BR_MEMBER(_BlockSelection))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .build();
    return info;
}

} // namespace scripts
