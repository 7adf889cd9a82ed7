#include "game/scenes/levels/SceneEvents_109.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kPlayer = 1;
} // namespace

// No coin reset and no music: the coins of Field 01 keep counting, and its
// music was faded out by the way in.
void SceneEvents_109::init()
{
    startLevel();
    withActor(kPlayer, [](brisane::Actor& p) { p.disableBehavior(behavior_name::CameraFollowPlayer); });
    addSaveAndLeaveExit(*this, 0);
}

const fw::ClassInfo& SceneEvents_109::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_109").build();
    return info;
}

} // namespace scripts
