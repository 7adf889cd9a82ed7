/*
 * Puts the class descriptions of nine scene scripts into the one registry that fw::Registry::get
 * hands out. It creates no scene script itself and passes on only what each staticClassInfo
 * returns. The calls are direct, so each class named here has to be linked in, even if no other
 * code mentions it.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/levels/SceneEvents_117.h"
#include "game/scenes/levels/SceneEvents_118.h"
#include "game/scenes/levels/SceneEvents_119.h"
#include "game/scenes/levels/SceneEvents_120.h"
#include "game/scenes/levels/SceneEvents_20.h"
#include "game/scenes/levels/SceneEvents_25.h"
#include "game/scenes/levels/SceneEvents_27.h"
#include "game/scenes/levels/SceneEvents_31.h"
#include "game/scenes/levels/SceneEvents_87.h"

namespace scripts {

// The cave rooms, the two houses and the house dungeon.
void registerCaveHouseClasses()
{
    auto& r = fw::Registry::get();
    r.add(SceneEvents_20::staticClassInfo());
    r.add(SceneEvents_117::staticClassInfo());
    r.add(SceneEvents_118::staticClassInfo());
    r.add(SceneEvents_31::staticClassInfo());
    r.add(SceneEvents_119::staticClassInfo());
    r.add(SceneEvents_120::staticClassInfo());
    r.add(SceneEvents_25::staticClassInfo());
    r.add(SceneEvents_27::staticClassInfo());
    r.add(SceneEvents_87::staticClassInfo());
}

} // namespace scripts
