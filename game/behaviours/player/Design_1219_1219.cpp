/*
 * Describes the looking-up script once, exposing its control, its two animations and its category
 * as named attributes. The pose() override in the header gathers these same four fields for the
 * HeldPose base.
 */
#include "game/behaviours/player/Design_1219_1219.h"

namespace scripts {


const fw::ClassInfo& Design_1219_1219::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1219_1219")
                                          .attribute("Up Key", BR_MEMBER(_UpKey))
                                          .attribute("Up Right Animation", BR_MEMBER(_UpRightAnimation))
                                          .attribute("Up Left Animation", BR_MEMBER(_UpLeftAnimation))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .build();
    return info;
}

} // namespace scripts
