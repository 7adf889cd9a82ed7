/*
 * Enters the class information of three town scene scripts in the registry, all in one call to
 * registerTownClasses.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/towns/SceneEvents_33.h"
#include "game/scenes/towns/SceneEvents_71.h"
#include "game/scenes/towns/SceneEvents_72.h"

namespace scripts {

void registerTownClasses()
{
    auto& r = fw::Registry::get();
    r.add(SceneEvents_71::staticClassInfo());
    r.add(SceneEvents_33::staticClassInfo());
    r.add(SceneEvents_72::staticClassInfo());
}

} // namespace scripts
