/*
 * Works as the clock of the rising stack: its own climb measures when the next row is due, and the
 * lift takes its height from it.
 */
#include "game/behaviours/blocks/Design_621_621_BlockCreatorBehaviour.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

using namespace puzzle;

void Design_621_621_BlockCreatorBehaviour::init()
{
    set(_StartingX, actor->getX());
    addWhenUpdatedListener(nullptr, [this] {
        actor->setYVelocity(-(speed() / 10));
        actor->setX(_StartingX);
        if (_Lift) _Lift->setY(actor->getY());
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getY() > REAL_Y) return;
        // Adds the pitch instead of setting a fixed y, so overshoot is kept: from 179.5 it goes to
        // 199.5, and the rows do not slowly fall behind the climb.
        actor->setY(actor->getY() + ROW_PITCH);
        createDummyRow();
    });
}

const fw::ClassInfo& Design_621_621_BlockCreatorBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_621_621_BlockCreatorBehaviour")
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Lift", BR_MEMBER(_Lift))
                                          .build();
    return info;
}

} // namespace scripts
