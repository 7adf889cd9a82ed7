// Scene-loading stages whose subsystems are still being connected.

#include "engine/Engine.h"
#include "engine/models/Scene.h"

namespace brisane {

void Engine::loadRegions() {}
void Engine::loadTerrainRegions() {}
void Engine::loadJoints() {}
void Engine::loadTerrain() { initLayers(); }
void Engine::loadSceneData(Scene&) {}
void Engine::unloadSceneData() {}
void Engine::clearDebugDrawing() {}

} // namespace brisane

namespace brisane {
void Engine::updateRegions(double) {}
void Engine::updateSyncedAnimations(double) {}
} // namespace brisane
namespace brisane { void Engine::drawShaders() {} }
