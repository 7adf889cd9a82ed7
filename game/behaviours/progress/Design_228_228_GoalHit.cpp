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
constexpr double kShakeIntensity = 0.01;
constexpr double kShakeSeconds = 0.5;
constexpr double kLeaveDelayMs = 4000;
constexpr const char* kHeldBehaviours[] = {"Jumping", "Running", "Walking", "Ducking", "Looking Up", "Dust"};
} // namespace

Design_228_228_GoalHit::Design_228_228_GoalHit(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Achievement", "_Achievement");
    nameMap->set("Cutscene", "_Cutscene");
}

void Design_228_228_GoalHit::init()
{
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (reached_ || !isInGroup(event->otherActor, PLAYER_GROUP)) return;
        reached_ = true;
        recordFirstCompletion(_Achievement, _Cutscene);
        clearCheckpoint();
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
                [](std::shared_ptr<brisane::TimedTask>) {
                    startShakingScreen(kShakeIntensity, kShakeSeconds);
                    switchScene(MAP_SCENE, createCircleOut(4.0, 0), createCircleIn(1.0, 0));
                    fadeOutForAllSounds(3.0);
                },
                goal);
        });
    }));
}

const fw::ClassInfo& Design_228_228_GoalHit::staticClassInfo()
{
    using C = Design_228_228_GoalHit;
    static const fw::ClassInfo info = declare<C>("scripts.Design_228_228_GoalHit")
                                          .field("_Achievement", &C::_Achievement)
                                          .field("_Cutscene", &C::_Cutscene)
                                          .build();
    return info;
}

} // namespace scripts
