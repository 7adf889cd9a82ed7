/*
 * Shifts the actor by _Speed on each update and then has the camera follow it; moving first lets
 * the view use the new position of the same step.
 */
#include "game/scenes/frontend/Design_4800_4800_PlainCamera.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace scripts {

void Design_4800_4800_PlainCamera::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        actor->setX(actor->getX(false) + _Speed);
        theEngine().cameraFollow(actor);
    });
}

const fw::ClassInfo& Design_4800_4800_PlainCamera::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_4800_4800_PlainCamera").attribute("Speed", BR_MEMBER(_Speed)).build();
    return info;
}

} // namespace scripts
