/*
 * Steers the actor towards its target's centre every step; init measures the screen diagonal, then
 * registers the chase step and the contact listener.
 */
#include "game/behaviours/player/Design_77_77_FollowTarget.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_77_77_FollowTarget::init()
{
    measureScreenDiagonal();
    addWhenUpdatedListener(nullptr, [this] { followTarget(); });
    listenForTargetContact();
}

const fw::ClassInfo& Design_77_77_FollowTarget::staticClassInfo()
{
    // The lambda gives declareTargetChase a named builder to extend before build() closes it.
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_77_77_FollowTarget");
        declareTargetChase(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
