/*
 * Runs the shared frame with this room's values; with faceLeft false, the yokai keeps the
 * animation it was placed in the scene with.
 */
#include "game/scenes/temple/SceneEvents_69.h"

namespace scripts {

void SceneEvents_69::init()
{
    runFrame({.player = 27, .goal = 463, .yokai = 466, .exit = 1, .faceLeft = false, .walk = "Walk Right",
              .flag = "Temple 04 BEAT", .banner = "(azuki_arai_unlocked!)"});
}

const fw::ClassInfo& SceneEvents_69::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_69");
    return info;
}

} // namespace scripts
