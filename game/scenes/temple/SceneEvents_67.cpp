/*
 * Describes a challenge room in a single record and hands it to the base class's runFrame, instead
 * of calling the set-up steps one by one.
 */
#include "game/scenes/temple/SceneEvents_67.h"

namespace scripts {

void SceneEvents_67::init()
{
    runFrame({.player = 27, .goal = 280, .yokai = 281, .exit = 1, .faceLeft = true, .walk = "Walk Right",
              .flag = "Temple 02 BEAT", .banner = "(tofu_kozo_unlocked!)"});
}

const fw::ClassInfo& SceneEvents_67::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_67");
    return info;
}

} // namespace scripts
