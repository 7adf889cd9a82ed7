#include "game/scenes/levels/SceneEvents_89.h"

#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

void SceneEvents_89::init()
{
    startBandageFight();
    addBandageKills(*this, fields());
    addBossExit(*this, 1, "Boss 01 Beat", [] { pushBeatenFlag("Boss 01 Beat"); });
    addAshiaraiDefeat(*this, fields());
}

const fw::ClassInfo& SceneEvents_89::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_89")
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
