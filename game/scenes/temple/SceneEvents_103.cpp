/*
 * Sets up a challenge room entirely from the base class's steps, supplying only the actor and
 * region IDs, the flag and the texts.
 */
#include "game/scenes/temple/SceneEvents_103.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 144, kYokai = 425, kExit = 1;
// SceneEvents_14 records this same text and the hallway looks it up for door 5, so it must match
// exactly.
constexpr const char* kFlag = "Temple 05 BEAT";
constexpr const char* kBanner = "(kawa_akago_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_103::init()
{
    startRoom();
    placeYokai(kYokai, false, kFlag);
    listenForExit(kExit);
    listenForGoal(kPlayer, kGoal);
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_103::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_103");
    return info;
}

} // namespace scripts
