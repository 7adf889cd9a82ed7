/*
 * Sets a level up once and then leaves it to a listener on one actor, which is put back at a fixed
 * place each time it leaves the scene.
 */
#include "game/scenes/levels/SceneEvents_15.h"

#include "engine/models/Actor.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 567;
constexpr int kGoneOnRestart = 198;
constexpr int kReturning = 433;
constexpr double kReturnX = 5200, kReturnY = 40;
} // namespace

void SceneEvents_15::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    // The checkpoint is read a single time, at scene start, so one set later in the same visit
    // does not remove this actor.
    if (auto gone = getActor(kGoneOnRestart); gone && checkpointSet()) recycleActor(gone);
    // The callback looks the actor up by ID again instead of keeping a pointer, and ignores the
    // first three flags.
    addActorPositionListener(getActor(kReturning), [](bool, bool, bool, bool leftScene) {
        if (!leftScene) return;
        withActor(kReturning, [](brisane::Actor& a) {
            a.setX(kReturnX);
            a.setY(kReturnY);
        });
    });
    addExitToMap(*this, 0);
}

const fw::ClassInfo& SceneEvents_15::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_15")
                                          .attribute("Shake", BR_MEMBER(_Shake))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Starting Y", BR_MEMBER(_StartingY))
                                          .build();
    return info;
}

} // namespace scripts
