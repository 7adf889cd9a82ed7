/*
 * Sets up a level with two ways out: region 0 leads to the world map with 2 s circles, region 1 to
 * scene 109 with 1 s ones.
 */
#include "game/scenes/levels/SceneEvents_1.h"

#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 580;
constexpr int kSecretScene = 109;
constexpr double kSecretCircleSeconds = 1.0;
} // namespace

void SceneEvents_1::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    addExitToMap(*this, 0);
    addSceneExit(*this, 1, kSecretScene, kSecretCircleSeconds);
}

const fw::ClassInfo& SceneEvents_1::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_1").build();
    return info;
}

} // namespace scripts
