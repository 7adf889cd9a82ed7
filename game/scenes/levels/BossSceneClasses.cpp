/*
 * Adds the descriptions of twelve boss scene classes to the shared class registry, one call for
 * each header included above.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/levels/SceneEvents_34.h"
#include "game/scenes/levels/SceneEvents_35.h"
#include "game/scenes/levels/SceneEvents_37.h"
#include "game/scenes/levels/SceneEvents_38.h"
#include "game/scenes/levels/SceneEvents_39.h"
#include "game/scenes/levels/SceneEvents_41.h"
#include "game/scenes/levels/SceneEvents_45.h"
#include "game/scenes/levels/SceneEvents_88.h"
#include "game/scenes/levels/SceneEvents_89.h"
#include "game/scenes/levels/SceneEvents_94.h"
#include "game/scenes/levels/SceneEvents_95.h"
#include "game/scenes/levels/SceneEvents_97.h"

namespace scripts {

void registerBossSceneClasses()
{
    // Bound by reference, so the additions reach the shared registry itself and not a local copy.
    auto& r = fw::Registry::get();
    // A further boss scene needs both its include and a line here. Leaving out the line still
    // compiles, so the compiler gives no hint that the class was not added.
    r.add(SceneEvents_34::staticClassInfo());
    r.add(SceneEvents_35::staticClassInfo());
    r.add(SceneEvents_37::staticClassInfo());
    r.add(SceneEvents_38::staticClassInfo());
    r.add(SceneEvents_39::staticClassInfo());
    r.add(SceneEvents_41::staticClassInfo());
    r.add(SceneEvents_45::staticClassInfo());
    r.add(SceneEvents_88::staticClassInfo());
    r.add(SceneEvents_89::staticClassInfo());
    r.add(SceneEvents_94::staticClassInfo());
    r.add(SceneEvents_95::staticClassInfo());
    r.add(SceneEvents_97::staticClassInfo());
}

} // namespace scripts
