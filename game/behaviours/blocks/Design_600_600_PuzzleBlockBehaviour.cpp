/*
 * Holds a block in place and clears matching neighbours. The column and type noted in init() are
 * what the later listeners compare against. The "Solid" animation doubles as the state: the first
 * collision handler to match a pair turns both blocks to "Disappear", which closes the same
 * handler on the partner, and two timers then remove them.
 */
#include "game/behaviours/blocks/Design_600_600_PuzzleBlockBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

namespace {
constexpr double kLowestY = 185;
constexpr int kClearMs = 1000;
constexpr double kScoreBonus = 10;
} // namespace

void Design_600_600_PuzzleBlockBehaviour::init()
{
    set(_StartingX, actor->getX());
    set(_OwnType, actor->getType());
    set(_SelfValue, _Value);
    addWhenUpdatedListener(nullptr, [this] {
        // Collisions could push a block sideways, so x is put back on each update. y is limited
        // only downwards, which leaves the block free to be carried up by the stack.
        actor->setX(_StartingX);
        if (actor->getY() > kLowestY) actor->setY(kLowestY);
    });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        const auto partner = event->otherActor;
        // A block must be "Solid" itself to start a clear. Without that test, both blocks of a
        // pair would handle the same contact and set the timers twice.
        if (!partner || !_OwnType || partner->getType() != _OwnType || actor->getAnimation() != "Solid") return;
        // The two sides must be opposite, left against right, whichever block reports the contact.
        // Top and bottom contact gives neither pairing.
        const bool sideBySide =
            (event->thisFromLeft && event->otherFromRight) || (event->otherFromLeft && event->thisFromRight);
        if (!sideBySide) return;
        actor->setAnimation("Disappear");
        partner->setAnimation("Disappear");
        // Each block's removal is bound to that block, so a partner whose
        // clearing neighbour is eaten meanwhile still goes.
        runLater(kClearMs, [this] {
            setGameAttribute("Puzzle Game Score", puzzle::speed() + kScoreBonus);
            recycleActor(actor);
        }, actor);
        runLater(kClearMs, [partner] { recycleActor(partner); }, partner);
    });
}

const fw::ClassInfo& Design_600_600_PuzzleBlockBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_600_600_PuzzleBlockBehaviour")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Own Type", BR_MEMBER(_OwnType))
                                          .attribute("Paired", BR_MEMBER(_Paired))
                                          .attribute("Self Value", BR_MEMBER(_SelfValue))
                                          .attribute("Value", BR_MEMBER(_Value))
                                          .build();
    return info;
}

} // namespace scripts
