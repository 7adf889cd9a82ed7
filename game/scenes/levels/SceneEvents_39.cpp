/*
 * Sets up a boss level in one pass: coins and music first, then actor positions that depend on
 * saved progress, then the exit.
 */
#include "game/scenes/levels/SceneEvents_39.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

void SceneEvents_39::init()
{
    resetCoins();
    loopMusic(2112);
    // Only x is written, so both actors keep the height they were placed at.
    if (progress::listHas(progress::GameList, "Bone03")) {
        withActor(108, [](Actor& a) { a.setX(2560); });
        withActor(103, [](Actor& a) { a.setX(3600); });
    }
    addBossExit(*this, 0, "Boss 03 Beat", leaveBossCutscene("Boss 03 Beat", "Boss 03 CUT"));
}

const fw::ClassInfo& SceneEvents_39::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_39").build();
    return info;
}

} // namespace scripts
