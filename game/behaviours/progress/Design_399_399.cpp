/*
 * Ends a level when the player lands on the goal. The contact listener records, saves and sets
 * _GoalHit with _Player; the save callback then plays the blow and starts the 5 second wait for
 * the map. Apart from that chain, an update listener reads the same two fields and drives the
 * player to the right, starting from the strike and not from the save's report.
 */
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

void Design_399_399::init()
{
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        // A touch from the side or below returns before reached_ is set, so it does not use up the
        // goal and a later strike from above still counts.
        if (reached_ || !isInGroup(event->otherActor, PLAYER_GROUP) || !event->thisFromTop) return;
        reached_ = true;
        recordFirstCompletion(_Achievement, _Cutscene);
        set(_Player, event->otherActor);
        recycleLiveActorsOfType(kCompanionType);
        _Player->disableBehavior("Camera Follow Player");
        set(_GoalHit, true);
        // Cleared before saveGame, like the completion recorded above, so that the save is made
        // from the updated progress.
        clearCheckpoint();
        stopSoundOnChannel(1);
        playSound(getSound(kStruckSound));
        // Local copies for the callback, which then needs nothing from the event or the behaviour.
        std::shared_ptr<brisane::Actor> goal = event->thisActor, player = _Player;
        // The walk-out follows the save whatever its result.
        saveGame(progress::SaveFile, [goal, player](bool) {
            player->applyImpulseInDirection(260, 20);
            goal->setAnimation("Injured");
            // The burst is placed relative to the goal: for a goal at (500, 300) it appears at
            // (544, 334).
            createRecycledActor(getActorType(kBurstType), goal->getX(true) + 44, goal->getY(true) + 34, FRONT);
            player->setAnimation("Walk Right");
            player->setXVelocity(kWalkOutSpeed);
            startShakingScreen(0.01, 0.5);
            runLater(kLeaveDelayMs, [] { switchToMapScene(); }, goal);
        });
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Idle until the strike has set both fields; the null test also covers a _GoalHit that is
        // already true in the data with no player given.
        if (!_GoalHit || !_Player) return;
        for (const char* name : kWalkOutHeld) _Player->disableBehavior(name);
        // Repeated in each update so that the walk-out speed holds against whatever else changes
        // the player's x speed.
        _Player->setXVelocity(kWalkOutSpeed);
    });
}

const fw::ClassInfo& Design_399_399::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_399_399")
                                          .attribute("Achievement", BR_MEMBER(_Achievement))
                                          .attribute("Goal Hit", BR_MEMBER(_GoalHit))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .build();
    return info;
}

} // namespace scripts
