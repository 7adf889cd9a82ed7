/*
 * Publishes the one attribute \"Back Layer\" through the class info; init adds no listeners, so
 * nothing runs per step.
 */
#include "game/behaviours/creatures/ActorEvents_740.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_740::init() {}

const fw::ClassInfo& ActorEvents_740::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_740").attribute("Back Layer", BR_MEMBER(_BackLayer)).build();
    return info;
}

} // namespace scripts
