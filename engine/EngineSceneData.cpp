// The scene data that loading a scene reads and cleaning up drops.

#include "engine/Engine.h"
#include "engine/models/Scene.h"

namespace brisane {

void Engine::loadSceneData(Scene& s) { s.load(); }

void Engine::unloadSceneData()
{
    if (scene) scene->unload();
}

} // namespace brisane
