/*
 * Adds to the shared bandage fight the names used on its first clear.
 */
#include "game/scenes/levels/SceneEvents_34.h"

#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

std::function<void()> SceneEvents_34::firstClear() { return leaveBossCutscene("Boss 01 Beat", "Boss 01 CUT"); }

const fw::ClassInfo& SceneEvents_34::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_34");
        // The base adds its own attributes before build closes the declaration.
        declareFight(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
