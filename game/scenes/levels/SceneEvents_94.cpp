/*
 * Runs the scripted stop before the boss from three update listeners that share the player's x and
 * _Cutscene. The second one pins the player at exactly 260 and raises _Cutscene; that lets the
 * first start the look-up animation and the third set the companion moving, while timers started
 * by the second shake the screen and change scene.
 */
#include "game/scenes/levels/SceneEvents_94.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 2, kCompanion = 111, kRider = 102;
// kBoss is a scene number, passed to cutToScene; kGoneType is an actor type, not an actor id.
constexpr int kGoneType = 131, kSound = 2418, kSoundChannel = 5, kBoss = 39;
// kLookMark sits one below kMark, so a player held at 260 still passes the first listener's strict
// test.
constexpr double kMark = 260, kLookMark = 259;

double xOf(int id)
{
    // Stays 0 when no actor is found, which reads as short of both marks.
    double x = 0;
    withActor(id, [&x](Actor& a) { x = a.getX(); });
    return x;
}
} // namespace

void SceneEvents_94::init()
{
    resetCoins();
    makeAlwaysSimulated({kCompanion});
    withActor(9, [](Actor& a) { a.setAnimation("Idle Left"); });

    addExitToMap(*this, 0);
    addWhenUpdatedListener(nullptr, [this] {
        if (xOf(kPlayer) <= kLookMark || !_Cutscene) return;
        withActor(kPlayer, [](Actor& a) { a.setAnimation("Idle Right"); });
        runLater(1000, [] { withActor(kPlayer, [](Actor& a) { a.setAnimation("Look Up Right"); }); });
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Only a player beyond 260 gets past this, and setX below puts x back to 260, so the steps
        // and timers that follow are started once per crossing.
        if (xOf(kPlayer) <= kMark) return;
        set(_Cutscene, true);
        withActor(kPlayer, [](Actor& a) { a.setX(kMark); });
        disableBehaviours(kPlayer, {behavior_name::AnimationManager, behavior_name::Running, behavior_name::Walking,
                                    behavior_name::Jumping, behavior_name::Ducking, behavior_name::Dust});
        playSoundOnChannel(getSound(kSound), kSoundChannel);
        recycleLiveActorsOfType(kGoneType);
        runLater(1000, [this] {
            startShakingScreen(0.005, 0.5);
            set(_LookingUp, true);
        });
        runLater(5000, [] { cutToScene(kBoss); });
    });
    addWhenUpdatedListener(nullptr, [] {
        withActor(kCompanion, [](Actor& companion) {
            withActor(kRider, [&companion](Actor& r) {
                r.setX(companion.getX() - 10);
                r.setY(companion.getY() - 30);
            });
        });
        if (xOf(kPlayer) == kMark) withActor(kCompanion, [](Actor& a) { a.setXVelocity(20); });
        if (xOf(kCompanion) == xOf(kPlayer) + 80) withActor(kPlayer, [](Actor& a) { a.setAnimation("Idle Right"); });
    });
}

const fw::ClassInfo& SceneEvents_94::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_94")
                                          .attribute("Looking Up", BR_MEMBER(_LookingUp))
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .build();
    return info;
}

} // namespace scripts
