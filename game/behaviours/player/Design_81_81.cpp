/*
 * Registers the chase, then a second step listener that compares the actor's position with the
 * target's, and last the contact listener.
 */
#include "game/behaviours/player/Design_81_81.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_81_81::init()
{
    measureScreenDiagonal();
    addWhenUpdatedListener(nullptr, [this] { followTarget(); });
    // Needs a target to compare with; without one the value stays as it was.
    addWhenUpdatedListener(nullptr, [this] {
        // True means the actor is to the right: 300 against 200 gives true, while equal positions
        // give false. Both sides pass the same argument to getX so that like is compared with
        // like.
        if (_TargetActor) set(_LookingRight, actor->getX(true) > _TargetActor->getX(true));
    });
    listenForTargetContact();
}

const fw::ClassInfo& Design_81_81::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_81_81");
        declareTargetChase(b);
        b.attribute("Looking Right", BR_MEMBER(_LookingRight))
            .attribute("Right 0", BR_MEMBER(_Right0))
            .attribute("Left 0", BR_MEMBER(_Left0));
        return b.build();
    }();
    return info;
}

} // namespace scripts
