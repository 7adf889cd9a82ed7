/*
 * At every scene update, centres the view on actor 0 by its centre point; while that actor is
 * missing or no longer alive, the view is not moved.
 */
#include "game/scenes/standin/StandInCamera.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace scripts {

void StandInCamera::init()
{
    addWhenUpdatedListener(nullptr, [] {
        auto player = getActor(FOLLOWED_ACTOR);
        if (player && player->isAlive()) theEngine().moveCamera(player->getXCenter(), player->getYCenter());
    });
}

const fw::ClassInfo& StandInCamera::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.StandInCamera").build();
    return info;
}

} // namespace scripts
