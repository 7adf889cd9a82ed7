#include "game/scenes/temple/SceneEvents_69.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 463, kYokai = 466, kExit = 1;
constexpr const char* kFlag = "Temple 04 BEAT";
constexpr const char* kBanner = "(azuki_arai_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_69::init()
{
    startRoom();
    placeYokai(kYokai, false, kFlag);
    listenForGoal(kPlayer, kGoal);
    listenForExit(kExit);
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_69::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_69");
    return info;
}

} // namespace scripts
