/*
 * Runs the end of a level in three stages, each started by the one before: the contact listener
 * records and saves, the save callback stages the celebration, and a timed task leaves for the
 * map. The flag reached_ lets only the first touch by the player start the chain. The later stages
 * work on captured pointers to the goal and the player, not on the behaviour.
 */
#include "game/behaviours/progress/Design_228_228_GoalHit.h"

#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

namespace {
constexpr int kRingSound = 411;
// Used for both shakes, the one at the ring and the one 4 seconds later when the scene is left.
constexpr double kShakeIntensity = 0.01;
constexpr double kShakeSeconds = 0.5;
constexpr double kLeaveDelayMs = 4000;
constexpr const char* kHeldBehaviours[] = {"Jumping", "Running", "Walking", "Ducking", "Looking Up", "Dust"};
} // namespace

void Design_228_228_GoalHit::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (reached_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        reached_ = true;
        // The completion and the cleared checkpoint come before saveGame, so that the save is made
        // from the updated progress.
        recordFirstCompletion(_Achievement, _Cutscene);
        clearCheckpoint();
        // Copied out of the event because the callbacks below can run after this listener has
        // returned; the shared pointers keep both actors alive until then.
        std::shared_ptr<brisane::Actor> goal = event->thisActor, player = event->otherActor;
        // The celebration follows the save whatever its result.
        saveGame(progress::SaveFile, [goal, player](bool) {
            disableBehaviorForScene("Pause");
            disableBehaviorForScene("Pause With Items");
            for (const char* name : kHeldBehaviours) player->disableBehavior(name);
            player->setXVelocity(0);
            stopSoundOnChannel(1);
            stopSoundOnChannel(2);
            playSound(getSound(kRingSound));
            goal->setAnimation("Ringing");
            player->setAnimation("Celebrate Right");
            player->setXVelocity(0);
            startShakingScreen(kShakeIntensity, kShakeSeconds);
            runLater(
                kLeaveDelayMs,
                [] {
                    startShakingScreen(kShakeIntensity, kShakeSeconds);
                    switchScene(MAP_SCENE, createCircleOut(4.0, 0), createCircleIn(1.0, 0));
                    // The sounds fade over 3 seconds, within the 4 seconds the circle takes to
                    // close.
                    fadeOutForAllSounds(3.0);
                },
                goal);
        });
    });
}

const fw::ClassInfo& Design_228_228_GoalHit::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_228_228_GoalHit")
                                          .attribute("Achievement", BR_MEMBER(_Achievement))
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .build();
    return info;
}

} // namespace scripts
