/*
 * Registers one update listener that passes the actor's position plus the offsets straight to the
 * engine's camera, with no easing or state between steps.
 */
#include "game/behaviours/player/Design_19_19_CameraFollowPlayer.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace scripts {

void Design_19_19_CameraFollowPlayer::init()
{
    // The offsets are read inside the listener, so a change to them shows on the next update; a
    // centre of 200 with an offset of 30 aims at 230.
    addWhenUpdatedListener(nullptr, [this] {
        theEngine().moveCamera(actor->getXCenter() + _XOffset, actor->getYCenter() + _YOffset);
    });
}

const fw::ClassInfo& Design_19_19_CameraFollowPlayer::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_19_19_CameraFollowPlayer")
                                          .attribute("X Offset", BR_MEMBER(_XOffset))
                                          .attribute("Y Offset", BR_MEMBER(_YOffset))
                                          .attribute("Updated X Offset", BR_MEMBER(_UpdatedXOffset))
                                          .build();
    return info;
}

} // namespace scripts
