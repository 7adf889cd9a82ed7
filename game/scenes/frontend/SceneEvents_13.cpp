/*
 * Keeps one placed actor simulated off screen; the scene must contain it, as the pointer is used
 * directly.
 */
#include "game/scenes/frontend/SceneEvents_13.h"

#include "engine/models/Actor.h"

namespace scripts {

void SceneEvents_13::init() { getActor(KEPT_RUNNING)->makeAlwaysSimulate(true); }

const fw::ClassInfo& SceneEvents_13::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_13").build();
    return info;
}

} // namespace scripts
