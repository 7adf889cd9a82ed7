/*
 * Enters seven scene scripts in the reflection registry, taking each one's class info from its own
 * staticClassInfo.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/towns/SceneEvents_108.h"
#include "game/scenes/towns/SceneEvents_116.h"
#include "game/scenes/towns/SceneEvents_75.h"
#include "game/scenes/towns/SceneEvents_76.h"
#include "game/scenes/towns/SceneEvents_77.h"
#include "game/scenes/towns/SceneEvents_80.h"
#include "game/scenes/towns/SceneEvents_84.h"

namespace scripts {

// Despite the name, the cave and festival scenes are entered here too. A further scene needs both
// its include and its add line.
void registerStoreClasses()
{
    auto& r = fw::Registry::get();
    r.add(SceneEvents_76::staticClassInfo());
    r.add(SceneEvents_116::staticClassInfo());
    r.add(SceneEvents_84::staticClassInfo());
    r.add(SceneEvents_77::staticClassInfo());
    r.add(SceneEvents_80::staticClassInfo());
    r.add(SceneEvents_75::staticClassInfo());
    r.add(SceneEvents_108::staticClassInfo());
}

} // namespace scripts
