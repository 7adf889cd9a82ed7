/*
 * Exposes _FrameNumber as the attribute "Frame Number"; it stays 0 unless set from outside the
 * class.
 */
#include "game/behaviours/blocks/ActorEvents_702.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_702::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.ActorEvents_702").attribute("Frame Number", BR_MEMBER(_FrameNumber)).build();
    return info;
}

} // namespace scripts
