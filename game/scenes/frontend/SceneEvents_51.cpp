/*
 * Leaves the whole arena to coin_dodge::startSkyArena, called once at init with the scene and the
 * member behind the "Layout" attribute.
 */
#include "game/scenes/frontend/SceneEvents_51.h"

#include "game/scenes/frontend/CoinDodgeArenas.h"

namespace scripts {

void SceneEvents_51::init() { coin_dodge::startSkyArena(*this, _Layout); }

const fw::ClassInfo& SceneEvents_51::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_51").attribute("Layout", BR_MEMBER(_Layout)).build();
    return info;
}

} // namespace scripts
