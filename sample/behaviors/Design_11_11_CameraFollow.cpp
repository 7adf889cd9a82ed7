/*
 * Points the engine's camera at the actor on every update, through a listener that init() adds;
 * the attributes play no part in that.
 */
#include "sample/behaviors/Design_11_11_CameraFollow.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"

namespace scripts {

void Design_11_11_CameraFollow::init()
{
    // The actor is read through this at each update, not captured when init() runs.
    addWhenUpdatedListener(nullptr, [this] { theEngine().cameraFollow(actor); });
}

const fw::ClassInfo& Design_11_11_CameraFollow::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_11_11_CameraFollow")
                                          .attribute("Smooth", BR_MEMBER(smooth))
                                          .attribute("Target Type", BR_MEMBER(target))
                                          .attribute("Font", BR_MEMBER(font))
                                          .build();
    return info;
}

} // namespace scripts
