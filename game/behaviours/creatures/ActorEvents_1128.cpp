/*
 * Registers the actor script under its name with its two data fields; the class info is built
 * once, on the first call, and then reused.
 */
#include "game/behaviours/creatures/ActorEvents_1128.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1128::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1128")
                                          .attribute("Pushing?", BR_MEMBER(_Pushing))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .build();
    return info;
}

} // namespace scripts
