// Scene-loading stages whose subsystems are still being connected.

#include "engine/Engine.h"
#include "engine/models/Scene.h"

namespace brisane {

void Engine::initPhysics() {}
void Engine::loadRegions() {}
void Engine::loadTerrainRegions() {}
void Engine::loadJoints() {}
void Engine::loadTerrain() { initLayers(); }
void Engine::initLayers() {}
void Engine::loadSceneData(Scene&) {}
void Engine::unloadSceneData() {}
void Engine::createChannels() {}
void Engine::clearDebugDrawing() {}
void Engine::destroyPhysicsContents() {}
void Engine::clearTileBitmaps() {}
int Engine::getTopLayer() { return 0; }
int Engine::getBottomLayer() { return 0; }
int Engine::getMiddleLayer() { return 0; }

} // namespace brisane

namespace brisane {
void Engine::updateScreenBounds() {}
void Engine::stepPhysics() {}
void Engine::updateRegions(double) {}
void Engine::updateSyncedAnimations(double) {}
void Engine::updateAnimatedTiles(double) {}
void Engine::scrollLayers(double) {}
} // namespace brisane
