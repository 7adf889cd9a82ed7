/*
 * Hands this room's ids, flag and banner to the shared frame, which places the yokai and registers
 * the listeners that run it.
 */
#include "game/scenes/temple/SceneEvents_68.h"

namespace scripts {

void SceneEvents_68::init()
{
    runFrame({.player = 27, .goal = 381, .yokai = 382, .exit = 1, .faceLeft = true, .walk = "Walk Right",
              .flag = "Temple 03 BEAT", .banner = "(seto_taisho_unlocked!)"});
}

const fw::ClassInfo& SceneEvents_68::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_68");
    return info;
}

} // namespace scripts
