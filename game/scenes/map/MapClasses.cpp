/*
 * Adds the map scene's class info to the reflection registry.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/map/SceneEvents_24.h"

namespace scripts {

void registerMapClasses()
{
    fw::Registry::get().add(SceneEvents_24::staticClassInfo());
}

} // namespace scripts
