/*
 * Uses only the frame's start, goal, exit and level-over steps, so _PlayerUnlocked, though still
 * declared as an attribute, stays false here.
 */
#include "game/scenes/temple/SceneEvents_91.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 441, kExit = 1;
constexpr const char* kFlag = "Temple 09 BEAT";
} // namespace

void SceneEvents_91::init()
{
    startRoom();
    listenForGoal(kPlayer, kGoal);
    listenForExit(kExit);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_91::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_91");
    return info;
}

} // namespace scripts
