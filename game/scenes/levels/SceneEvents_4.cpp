#include "game/scenes/levels/SceneEvents_4.h"

#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 266;
} // namespace

void SceneEvents_4::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    // The bottom margin is the scene's number of tile rows; a scene without
    // tiles (tile height 0) gets none rather than a division by zero.
    const int tileHeight = getTileHeight();
    const double rows = tileHeight > 0 ? double(getSceneHeight()) / tileHeight : 0;
    setOffscreenTolerance(0, 0, rows, getScreenWidth());
    addExitToMap(*this, 2);
}

const fw::ClassInfo& SceneEvents_4::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_4").build();
    return info;
}

} // namespace scripts
