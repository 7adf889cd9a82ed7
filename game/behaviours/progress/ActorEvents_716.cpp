/*
 * Only registers the class and its one attribute, an actor reference; it adds no listeners.
 */
#include "game/behaviours/progress/ActorEvents_716.h"

#include "engine/models/Actor.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_716::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_716").attribute("Coin", BR_MEMBER(_Coin)).build();
    return info;
}

} // namespace scripts
