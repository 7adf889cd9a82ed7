// Scene-loading stages whose subsystems are still being connected.

#include "engine/Engine.h"
#include "engine/models/Scene.h"

namespace brisane {

void Engine::clearDebugDrawing() {}

} // namespace brisane

namespace brisane {
} // namespace brisane
