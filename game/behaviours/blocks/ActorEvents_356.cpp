/*
 * Supplies the class info only; OpensOnPlayerContact brings the reaction to players.
 */
#include "game/behaviours/blocks/ActorEvents_356.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_356::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_356").build();
    return info;
}

} // namespace scripts
