#include "game/scenes/temple/SceneEvents_67.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 280, kYokai = 281, kExit = 1;
constexpr const char* kFlag = "Temple 02 BEAT";
constexpr const char* kBanner = "(tofu_kozo_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_67::init()
{
    startRoom();
    placeYokai(kYokai, true, kFlag);
    listenForGoal(kPlayer, kGoal);
    listenForExit(kExit);
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_67::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_67");
    return info;
}

} // namespace scripts
