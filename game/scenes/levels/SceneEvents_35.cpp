/*
 * Plays a short scripted arrival through two update listeners that share _LookingUp. Until the
 * player passes x 220 they leave it alone; the crossing sets the flag, takes the controls away and
 * starts the foot's arrival.
 */
#include "game/scenes/levels/SceneEvents_35.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 7, kCameraTarget = 8, kFoot = 23;
constexpr int kMusic = 2412;
constexpr double kStopX = 220, kFootLowest = -80;
} // namespace

void SceneEvents_35::init()
{
    startLevel();
    loopMusic(kMusic);
    fixCamera(kPlayer, kCameraTarget);
    makeAlwaysSimulated({kFoot});
    addWhenUpdatedListener(nullptr, [this] {
        withActor(kPlayer, [this](Actor& player) {
            // Needs the flag already set, so it acts only when the player is past the stop again
            // after an earlier crossing.
            if (player.getX() > kStopX && _LookingUp) player.setAnimation("Idle Right");
        });
    });
    addWhenUpdatedListener(nullptr, [this] {
        withActor(kPlayer, [this](Actor& player) {
            // The test is strict and the player is put back at exactly 220 below, so the next
            // update returns here and the arrival is not started twice.
            if (player.getX() <= kStopX) return;
            set(_LookingUp, true);
            for (const char* name : {behavior_name::AnimationManager, behavior_name::Running, behavior_name::Walking,
                                     behavior_name::Jumping, behavior_name::Ducking})
                player.disableBehavior(name);
            // Without this the player would keep its speed and pass the stop again.
            player.setXVelocity(0);
            player.setX(kStopX);
            startFootArrival(kPlayer);
        });
        // Stands outside the player's block, so the foot is limited on each update, before the
        // crossing as well as after it.
        holdAtMost(kFoot, kFootLowest);
    });
    addExitToMap(*this, 2);
}

const fw::ClassInfo& SceneEvents_35::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_35")
                                          .attribute("Bandage One Killed", BR_MEMBER(_BandageOneKilled))
                                          .attribute("Bandage Two Killed", BR_MEMBER(_BandageTwoKilled))
                                          .attribute("Bandage Three Killed", BR_MEMBER(_BandageThreeKilled))
                                          .attribute("Boss Defeated", BR_MEMBER(_BossDefeated))
                                          .attribute("Stage", BR_MEMBER(_Stage))
                                          .attribute("Looking Up", BR_MEMBER(_LookingUp))
                                          .build();
    return info;
}

} // namespace scripts
