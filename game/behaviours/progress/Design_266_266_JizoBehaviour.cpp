/*
 * Joins two shared statue helpers: one sets the look when the level starts, the other handles
 * checkpoints reached during play.
 */
#include "game/behaviours/progress/Design_266_266_JizoBehaviour.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/JizoStatue.h"

namespace scripts {

void Design_266_266_JizoBehaviour::init()
{
    // The true argument chooses the side that counts as passed.
    coverIfPassed(*actor, _Covered, true);
    listenForCheckpoint(*this, _Covered);
}

const fw::ClassInfo& Design_266_266_JizoBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_266_266_JizoBehaviour").attribute("Covered", BR_MEMBER(_Covered)).build();
    return info;
}

} // namespace scripts
