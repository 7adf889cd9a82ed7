/*
 * Registers the actor script under its name with three flags the data can set, one more than
 * ActorEvents_1128 has; the class info is built once and then shared.
 */
#include "game/behaviours/creatures/ActorEvents_1130.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_1130::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1130")
                                          .attribute("Pushing?", BR_MEMBER(_Pushing))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .attribute("Facing Left?", BR_MEMBER(_FacingLeft))
                                          .build();
    return info;
}

} // namespace scripts
