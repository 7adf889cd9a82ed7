/*
 * Runs a walk-in cutscene driven by the player's x position. init() registers update listeners
 * that poll the actors; the one that sees the player pass x 780 raises _StartCutscene through
 * set(), and the property listener answers with two timers, one for the shaking screen and one
 * that sends the lifts up. Further listeners stop the lifts at the top and keep actors 10 and 11
 * on them.
 */
#include "game/scenes/levels/SceneEvents_38.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 3, kDoor = 17, kLift1 = 1, kLift2 = 2;
constexpr int kMusic = 2414, kArena = 37;
constexpr double kStopX = 780, kLiftTop = 80;

double playerX()
{
    // Stays 0 if the callback is not run, which reads as a player who has not reached the stop.
    double x = 0;
    withActor(kPlayer, [&x](Actor& a) { x = a.getX(); });
    return x;
}

void keepFollowing(int follower, int leader)
{
    withActor(leader, [follower](Actor& l) {
        withActor(follower, [&l](Actor& f) {
            f.setX(l.getX());
            f.setY(l.getY());
        });
    });
}

void stopLiftAtTop(int lift)
{
    withActor(lift, [](Actor& a) {
        // y grows downward, so a lift moving at -50 has passed the top once y drops below 80.
        // Putting it at exactly 80 makes this test return from then on.
        if (a.getY() >= kLiftTop) return;
        a.setYVelocity(0);
        a.setY(kLiftTop);
    });
}
} // namespace

void SceneEvents_38::init()
{
    startLevel();
    setGameAttribute(progress::PreviousTempleRoomNumber, 0);
    runLater(1000, [] { loopMusic(kMusic); });
    makeAlwaysSimulated({kLift1, kLift2});

    addWhenUpdatedListener(nullptr, [this] {
        if (playerX() > kStopX && _StartCutscene) withActor(kPlayer, [](Actor& a) { a.setAnimation("Idle Right"); });
    });
    // Volume grows linearly with x: 200 gives 0.5, 400 gives 1 and the stop at 780 gives 1.95.
    addWhenUpdatedListener(nullptr, [] { setVolumeForChannel(playerX() * 0.25 / 100, MUSIC_CHANNEL); });
    addWhenUpdatedListener(nullptr, [this] {
        // The player is put back to exactly 780 below, which no longer counts as past the stop, so
        // the block runs once per crossing and not on each update.
        if (playerX() <= kStopX) return;
        set(_StartCutscene, true);
        withActor(kDoor, [](Actor& a) { a.setAnimation("Open"); });
        withActor(kPlayer, [](Actor& a) {
            a.setXVelocity(0);
            a.setX(kStopX);
        });
        disableBehaviours(kPlayer, {behavior_name::AnimationManager, behavior_name::Jumping, behavior_name::Running,
                                    behavior_name::Walking, behavior_name::Ducking, behavior_name::Dust});
        disableBehaviorForScene(behavior_name::Pause);
    });
    addPropertyChangeListener("_StartCutscene", fw::Dynamic(), [](const fw::Dynamic& started) {
        if (!started.asBool()) return;
        runLater(1500, [] {
            startShakingScreen(0.01, 1.5);
            withActor(kPlayer, [](Actor& a) { a.setAnimation("Look Up Right"); });
        });
        runLater(3000, [] {
            for (int lift : {kLift1, kLift2}) withActor(lift, [](Actor& a) { a.setYVelocity(-50); });
        });
    });
    onPlayerEnters(*this, 1, [](std::shared_ptr<Actor>) {
        switchScene(kArena, createCircleOut(1, 0), createCircleIn(1, 0));
    });
    addExitToMap(*this, 2);
    addWhenUpdatedListener(nullptr, [] {
        keepFollowing(10, kLift1);
        keepFollowing(11, kLift2);
    });
    addWhenUpdatedListener(nullptr, [] {
        stopLiftAtTop(kLift1);
        stopLiftAtTop(kLift2);
    });
}

const fw::ClassInfo& SceneEvents_38::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_38").attribute("Start Cutscene", BR_MEMBER(_StartCutscene)).build();
    return info;
}

} // namespace scripts
