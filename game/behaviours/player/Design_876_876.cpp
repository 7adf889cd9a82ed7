/*
 * Supplies the goal point for the eased camera: the base class calls aim() each step and chases
 * the result on the next.
 */
#include "game/behaviours/player/Design_876_876.h"

#include "engine/models/Actor.h"

namespace scripts {

// Needs a target; the base checks for one before each call.
void Design_876_876::aim()
{
    set(_PlayerX, _TargetActor->getXCenter());
    set(_PlayerY, _TargetActor->getYCenter());
}

const fw::ClassInfo& Design_876_876::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_876_876");
        declareCamera(b);
        b.attribute("Camera Start On Player?", "_CameraStartOnPlayer", own<Self>(&Self::_CameraStartOnPlayer));
        return b.build();
    }();
    return info;
}

} // namespace scripts
