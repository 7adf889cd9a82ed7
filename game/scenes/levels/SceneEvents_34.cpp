#include "game/scenes/levels/SceneEvents_34.h"

#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

void SceneEvents_34::init()
{
    startBandageFight();
    addBandageKills(*this, fields());
    addBossExit(*this, 1, "Boss 01 Beat", leaveBossCutscene("Boss 01 Beat", "Boss 01 CUT"));
    addAshiaraiDefeat(*this, fields());
}

const fw::ClassInfo& SceneEvents_34::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_34")
                                          .attribute("Bandage One Killed", BR_MEMBER(_BandageOneKilled))
                                          .attribute("Bandage Two Killed", BR_MEMBER(_BandageTwoKilled))
                                          .attribute("Bandage Three Killed", BR_MEMBER(_BandageThreeKilled))
                                          .attribute("Boss Defeated", BR_MEMBER(_BossDefeated))
                                          .attribute("Stage", BR_MEMBER(_Stage))
                                          .attribute("Achievement", BR_MEMBER(_Achievement))
                                          .build();
    return info;
}

} // namespace scripts
