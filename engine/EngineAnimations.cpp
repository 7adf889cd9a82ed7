// Engine: the shared clocks of synchronised animations.

#include "engine/Engine.h"
#include "engine/models/Animation.h"

namespace brisane {

void Engine::updateSyncedAnimations(double elapsed) { Animation::updateAll(elapsed); }

} // namespace brisane
