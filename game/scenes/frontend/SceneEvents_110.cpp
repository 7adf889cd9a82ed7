#include "game/scenes/frontend/SceneEvents_110.h"

#include "game/scenes/frontend/CoinDodgeArenas.h"

namespace scripts {

// Passes this scene and its `_Layout` to the shared sky arena setup, which does the rest of the
// scene's work.
void SceneEvents_110::init() { coin_dodge::startSkyArena(*this, _Layout); }

const fw::ClassInfo& SceneEvents_110::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_110").attribute("Layout", BR_MEMBER(_Layout)).build();
    return info;
}

} // namespace scripts
