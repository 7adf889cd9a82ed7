/*
 * Sets up a challenge room entirely from the base class's steps, supplying only its IDs, flag and
 * texts.
 */
#include "game/scenes/temple/SceneEvents_66.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 144, kYokai = 154, kExit = 1;
// The hallway's first row looks up this exact text to hide its marker, so both must change
// together.
constexpr const char* kFlag = "Temple 01 BEAT";
constexpr const char* kBanner = "(zashiki_warashi_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_66::init()
{
    startRoom();
    placeYokai(kYokai, false, kFlag);
    listenForExit(kExit);
    listenForGoal(kPlayer, kGoal);
    listenForLevelOver(kFlag);
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
}

const fw::ClassInfo& SceneEvents_66::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_66");
    return info;
}

} // namespace scripts
