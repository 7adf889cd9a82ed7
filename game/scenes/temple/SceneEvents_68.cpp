#include "game/scenes/temple/SceneEvents_68.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 381, kYokai = 382, kExit = 1;
constexpr const char* kFlag = "Temple 03 BEAT";
constexpr const char* kBanner = "(seto_taisho_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_68::init()
{
    startRoom();
    placeYokai(kYokai, true, kFlag);
    listenForGoal(kPlayer, kGoal);
    listenForExit(kExit);
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_68::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_68");
    return info;
}

} // namespace scripts
