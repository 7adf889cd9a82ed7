/*
 * Watches the player on every update and, once x 220 is crossed, freezes the player there and
 * hands over to startFootArrival. The clamp doubles as the latch: no flag records that the arrival
 * has begun, the player's own position does.
 */
#include "game/scenes/levels/SceneEvents_88.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 7, kCameraTarget = 8, kFoot = 23;
constexpr double kStopX = 220, kFootLowest = -80;
} // namespace

void SceneEvents_88::init()
{
    fixCamera(kPlayer, kCameraTarget);
    makeAlwaysSimulated({kFoot});
    addWhenUpdatedListener(nullptr, [] {
        withActor(kPlayer, [](Actor& player) {
            // A player at 230 is put back to exactly 220, where this test returns early, so the
            // arrival is not started again on the next update. The return leaves only the inner
            // lambda; holdAtMost below still runs.
            if (player.getX() <= kStopX) return;
            for (const char* name : {behavior_name::Walking, behavior_name::Jumping, behavior_name::Ducking})
                player.disableBehavior(name);
            player.setXVelocity(0);
            player.setX(kStopX);
            player.setAnimation("Idle Right");
            startFootArrival(-1);
        });
        holdAtMost(kFoot, kFootLowest);
    });
    addExitToMap(*this, 2);
}

const fw::ClassInfo& SceneEvents_88::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_88")
                                          .attribute("Bandage One Killed", BR_MEMBER(_BandageOneKilled))
                                          .attribute("Bandage Two Killed", BR_MEMBER(_BandageTwoKilled))
                                          .attribute("Bandage Three Killed", BR_MEMBER(_BandageThreeKilled))
                                          .attribute("Boss Defeated", BR_MEMBER(_BossDefeated))
                                          .attribute("Stage", BR_MEMBER(_Stage))
                                          .build();
    return info;
}

} // namespace scripts
