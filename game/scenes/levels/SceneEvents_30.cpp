/*
 * Starts the music and one timer, whose single impulse is all this code does to the actor.
 */
#include "game/scenes/levels/SceneEvents_30.h"

#include "engine/models/Actor.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 862;
constexpr int kLaunched = 27;
constexpr double kLaunchDelayMs = 1000;
// 270 degrees is straight up; the extra half degree turns about 0.8 of the strength of 90 to the
// right.
constexpr double kLaunchDegrees = 270.5, kLaunchStrength = 90; // up, tipped a little to the right
} // namespace

void SceneEvents_30::init()
{
    startLevel();
    loopMusic(kMusic);
    runLater(kLaunchDelayMs, [] {
        withActor(kLaunched, [](brisane::Actor& a) { a.applyImpulseInDirection(kLaunchDegrees, kLaunchStrength); });
    });
}

const fw::ClassInfo& SceneEvents_30::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_30").build();
    return info;
}

} // namespace scripts
