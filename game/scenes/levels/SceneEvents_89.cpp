/*
 * Gives the shared bandage fight its first-clear callback, which pushes "Boss 01 Beat", and
 * registers the fight's attributes under this class through declareFight.
 */
#include "game/scenes/levels/SceneEvents_89.h"

#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

std::function<void()> SceneEvents_89::firstClear() { return [] { pushBeatenFlag("Boss 01 Beat"); }; }

const fw::ClassInfo& SceneEvents_89::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_89");
        declareFight(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
