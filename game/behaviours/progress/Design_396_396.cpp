/*
 * The mirrored form of the checkpoint statue, built from the same two helpers for the look at the
 * start and the later touches.
 */
#include "game/behaviours/progress/Design_396_396.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/JizoStatue.h"

namespace scripts {

void Design_396_396::init()
{
    // Here false selects the opposite side.
    coverIfPassed(*actor, _Covered, false);
    listenForCheckpoint(*this, _Covered);
}

const fw::ClassInfo& Design_396_396::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_396_396").attribute("Covered", BR_MEMBER(_Covered)).build();
    return info;
}

} // namespace scripts
