/*
 * Does all its work once in init: resets the coins, starts the music and adds the exit. No update
 * listener is registered here, so the checkpoint is read a single time, on entry.
 */
#include "game/scenes/levels/SceneEvents_9.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 325;
constexpr int kMoved = 141;
constexpr double kMovedX = 410;
} // namespace

void SceneEvents_9::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    // Only the boolean true counts here, not a number.
    if (progress::isTrue(progress::Checkpoint)) withActor(kMoved, [](brisane::Actor& a) { a.setX(kMovedX); });
    addExitToMap(*this, 1);
}

const fw::ClassInfo& SceneEvents_9::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_9").build();
    return info;
}

} // namespace scripts
