/*
 * Publishes the duck settings by name. The ducking itself runs in HeldPose, which calls pose() on
 * each grounded step and gets references to these fields, so a changed key or animation takes
 * effect on the next such step.
 */
#include "game/behaviours/player/Design_7_7_Ducking.h"

namespace scripts {


const fw::ClassInfo& Design_7_7_Ducking::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_7_7_Ducking")
                                          .attribute("Duck Key", BR_MEMBER(_DuckKey))
                                          .attribute("Duck Right Animation", BR_MEMBER(_DuckRightAnimation))
                                          .attribute("Duck Left Animation", BR_MEMBER(_DuckLeftAnimation))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .build();
    return info;
}

} // namespace scripts
