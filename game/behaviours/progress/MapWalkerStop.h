#pragma once
// When-updated listener of the world-map walkers' actor-type scripts: while
// the walker shows "Enter Level" it is held still and its "8 Way Movement"
// stays switched off (the scene switch that follows ends it).
//
//   addWhenUpdatedListener(nullptr, stopMovingOnEnterLevelAnimation(this));

#include <functional>

namespace brisane {
class ActorScript;
}

namespace scripts {

std::function<void()> stopMovingOnEnterLevelAnimation(brisane::ActorScript* script);

} // namespace scripts
