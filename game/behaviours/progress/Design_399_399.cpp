#include "game/behaviours/progress/Design_399_399.h"

#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

namespace {
constexpr int kCompanionType = 533;
constexpr int kStruckSound = 2239;
constexpr int kBurstType = 2234;
constexpr double kWalkOutSpeed = 10;
constexpr double kLeaveDelayMs = 5000;
constexpr const char* kWalkOutHeld[] = {"Camera Follow Player", "Animation Manager", "Jumping", "Running",
                                        "Walking", "Ducking", "Looking Up", "Footsteps Behaviour"};
} // namespace

Design_399_399::Design_399_399(brisane::Actor* actor) : ActorScript(actor)
{
    nameMap->set("Achievement", "_Achievement");
    nameMap->set("Goal Hit", "_GoalHit");
    nameMap->set("Player", "_Player");
    nameMap->set("Cutscene", "_Cutscene");
}

void Design_399_399::init()
{
    addCollisionListener(actor, guard([this](std::shared_ptr<brisane::Collision> event, fw::ArrayPtr) {
        if (reached_ || !isInGroup(event->otherActor, PLAYER_GROUP) || !event->thisFromTop) return;
        reached_ = true;
        recordFirstCompletion(_Achievement, _Cutscene);
        _Player = event->otherActor;
        propertyChanged("_Player", _Player);
        for (const auto& companion : getActorsOfType(getActorType(kCompanionType)))
            if (companion && !companion->dead && !companion->recycled) recycleActor(companion);
        _Player->disableBehavior("Camera Follow Player");
        _GoalHit = true;
        propertyChanged("_GoalHit", true);
        clearCheckpoint();
        stopSoundOnChannel(1);
        playSound(getSound(kStruckSound));
        std::shared_ptr<brisane::Actor> goal = event->thisActor, player = _Player;
        // The walk-out follows the save whatever its result.
        saveGame(progress::SaveFile, [goal, player](bool) {
            player->applyImpulseInDirection(260, 20);
            goal->setAnimation("Injured");
            createRecycledActor(getActorType(kBurstType), goal->getX(true) + 44, goal->getY(true) + 34, FRONT);
            player->setAnimation("Walk Right");
            player->setXVelocity(kWalkOutSpeed);
            startShakingScreen(0.01, 0.5);
            runLater(kLeaveDelayMs, [](std::shared_ptr<brisane::TimedTask>) { switchToMapScene(); }, goal);
        });
    }));
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) {
        if (!_GoalHit || !_Player) return;
        for (const char* name : kWalkOutHeld) _Player->disableBehavior(name);
        _Player->setXVelocity(kWalkOutSpeed);
    }));
}

const fw::ClassInfo& Design_399_399::staticClassInfo()
{
    using C = Design_399_399;
    static const fw::ClassInfo info = declare<C>("scripts.Design_399_399")
                                          .field("_Achievement", &C::_Achievement)
                                          .field("_GoalHit", &C::_GoalHit)
                                          .field("_Player", &C::_Player)
                                          .field("_Cutscene", &C::_Cutscene)
                                          .build();
    return info;
}

} // namespace scripts
