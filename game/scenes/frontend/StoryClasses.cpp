/*
 * Adds the descriptions of eight story scene scripts and one camera design to the shared class
 * registry.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/frontend/Design_4800_4800_PlainCamera.h"
#include "game/scenes/frontend/SceneEvents_100.h"
#include "game/scenes/frontend/SceneEvents_101.h"
#include "game/scenes/frontend/SceneEvents_102.h"
#include "game/scenes/frontend/SceneEvents_107.h"
#include "game/scenes/frontend/SceneEvents_79.h"
#include "game/scenes/frontend/SceneEvents_85.h"
#include "game/scenes/frontend/SceneEvents_93.h"
#include "game/scenes/frontend/SceneEvents_98.h"

namespace scripts {

void registerStoryClasses()
{
    auto& r = fw::Registry::get();
    // In SceneEvents_93 and SceneEvents_98, staticClassInfo() builds its description in a
    // function-local static on the first call. The reference passed here therefore stays valid
    // after this function returns.
    r.add(SceneEvents_85::staticClassInfo());
    r.add(SceneEvents_79::staticClassInfo());
    r.add(SceneEvents_93::staticClassInfo());
    r.add(SceneEvents_101::staticClassInfo());
    r.add(SceneEvents_98::staticClassInfo());
    r.add(SceneEvents_100::staticClassInfo());
    r.add(SceneEvents_102::staticClassInfo());
    r.add(SceneEvents_107::staticClassInfo());
    r.add(Design_4800_4800_PlainCamera::staticClassInfo());
}

} // namespace scripts
