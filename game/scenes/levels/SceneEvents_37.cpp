/*
 * Runs a boss fight on two moving blocks through update listeners and two members, _PlayerAlive
 * and _OniHP. Markers turn the blocks sideways, while the watched actor's height makes them rise,
 * stand or sink. A stomp goes to hitOni, which lowers _OniHP; listeners on that property react,
 * and the last of them calls beaten. Entering region 0 records the win, saves the game and then
 * walks the player out to the map.
 */
#include "game/scenes/levels/SceneEvents_37.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 797, kHitSound = 2239;
constexpr int kBlock1 = 1, kBlock3 = 3, kWatched = 2, kOni = 253;
constexpr int kTopWatchType = 533;
constexpr double kBlock1Right = 160, kBlock3Right = 280;
constexpr double kRise = -5, kSink = 10, kStandAbove = 200, kPlayerLow = 180;
constexpr double kBandTop = 90, kBandBottom = 110;
constexpr double kFall = 20, kOut = 2000;
constexpr int kOniTint = 0xFFFFCC;

// The zig-zag markers in the order they are tested, each turning block 1
// left (-1) or right (+1) and block 3 the other way.
struct Marker {
    int id;
    double block1;
};
constexpr Marker kMarkers[] = {{229, -1}, {230, 1}, {231, -1}, {232, 1}, {249, -1}, {250, 1},
                               {233, -1}, {234, 1}, {245, -1}, {246, 1}, {507, -1}, {508, 1}};

double yOf(int id)
{
    double y = 0;
    withActor(id, [&y](Actor& a) { y = a.getY(); });
    return y;
}

// A block goes up while the watched actor is low and the block is not yet
// high, stands once high, and sinks once the watched actor is up.
void moveBlock(int block, bool alive)
{
    withActor(block, [alive](Actor& b) {
        if (!alive) return b.setYVelocity(0);
        const double y = b.getY(), watched = yOf(kWatched);
        // Y grows downwards. With the watched actor at 300, a block at 900 rises at 5 and one at
        // 150 stands; with the watched actor at 150, either block sinks at 10.
        if (y > kStandAbove && watched > kPlayerLow) b.setYVelocity(kRise);
        else if (y < kStandAbove && watched > kPlayerLow) b.setYVelocity(0);
        else b.setYVelocity(kSink);
    });
}

void follow(int follower, int leader)
{
    withActor(leader, [follower](Actor& l) {
        withActor(follower, [&l](Actor& f) {
            f.setX(l.getX());
            f.setY(l.getY());
        });
    });
}

void capRight(int block, double right)
{
    withActor(block, [right](Actor& b) {
        // Only the right side is limited: block 1 at 170 goes back to 160 and loses its sideways
        // speed, while its vertical speed is untouched.
        if (b.getX() <= right) return;
        b.setX(right);
        b.setXVelocity(0);
    });
}

// The boss's own walk-out: like the frame's, with "Running" off too.
void walkOut(const std::shared_ptr<Actor>& actor)
{
    brisane::Script::disableBehaviorForScene(behavior_name::Pause);
    if (actor) {
        // Switched off first, so that these behaviours do not work against the animation and speed
        // set below.
        for (const char* name : {behavior_name::Jumping, behavior_name::Running, behavior_name::Walking,
                                 behavior_name::Ducking, behavior_name::Dust})
            actor->disableBehavior(name);
        actor->setAnimation("Walk Right");
        actor->setXVelocity(10);
    }
    // Outside the null test, so the game moves on to the map even without an actor to walk out.
    switchToMapScene();
    brisane::Script::fadeOutForAllSounds(2);
}
} // namespace

void SceneEvents_37::init()
{
    resetCoins();
    loopMusic(kMusic);
    makeAlwaysSimulated({kBlock1, kBlock3, 343, 376});
    const bool checkpoint = progress::isTrue(progress::Checkpoint);
    if (!checkpoint) withActor(kWatched, [](Actor& a) { a.applyImpulseInDirection(270, 50); });
    // Raised before it is tested, so a stored 4 becomes 5 and moves actor 509 on this same visit.
    progress::addTo(progress::PreviousTempleRoomNumber, 1);
    if (isNumber(progress::PreviousTempleRoomNumber) && numberOf(progress::PreviousTempleRoomNumber) >= 5)
        withActor(509, [](Actor& a) { a.setX(240); });
    if (checkpoint) {
        withActor(kBlock1, [](Actor& a) { a.setY(1640); });
        withActor(kBlock3, [](Actor& a) { a.setY(1640); });
        withActor(160, [](Actor& a) { a.setY(numberOf(progress::PlayerY)); });
    }

    addWhenUpdatedListener(nullptr, [] {
        for (const Marker& m : kMarkers) {
            const double y = yOf(m.id);
            withActor(kBlock1, [&](Actor& b) {
                // A sideways speed set here lasts until the block is level with another marker or
                // capRight stops it, since moveBlock changes only the vertical speed.
                if (b.getY() == y) b.setXVelocity(m.block1);
            });
            withActor(kBlock3, [&](Actor& b) {
                if (b.getY() == y) b.setXVelocity(-m.block1);
            });
        }
    });
    addWhenUpdatedListener(nullptr, [] {
        capRight(kBlock1, kBlock1Right);
        capRight(kBlock3, kBlock3Right);
    });
    addWhenUpdatedListener(nullptr, [this] { moveBlock(kBlock1, _PlayerAlive); });
    addWhenUpdatedListener(nullptr, [] {
        const double y = yOf(kBlock1);
        if (y < 4060) withActor(159, [y](Actor& a) { a.setY(y); });
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (!_PlayerAlive) return;
        const double band = yOf(kBlock1);
        withActor(kWatched, [&](Actor& a) {
            // The band lies 90 to 110 below the block's y, both ends excluded: with block 1 at
            // 1000, a watched y of 1095 counts and 1110 does not. Clearing the flag makes this
            // happen once and also makes moveBlock halt both blocks.
            if (a.getY() <= band + kBandTop || a.getY() >= band + kBandBottom) return;
            set(_PlayerAlive, false);
            a.setY(getSceneHeight());
        });
    });
    addWhenUpdatedListener(nullptr, [this] { moveBlock(kBlock3, _PlayerAlive); });
    addCollisionListener(getActor(kOni), [this](const std::shared_ptr<brisane::Collision>& c) {
        // Counts as a hit only when the player's underside meets the top of this actor; a touch
        // from the side does nothing here.
        if (isPlayer(c->otherActor) && c->thisFromTop && c->otherFromBottom) hitOni(c->otherActor);
    });
    addPropertyChangeListener("_OniHP", fw::Dynamic(), [](const fw::Dynamic& hp) {
        // The test is a range, not a single value, so actor 350 moves another 80 at each later
        // change that is still below 3.
        if (hp.asFloat() < 3) withActor(350, [](Actor& a) { a.setX(a.getX() + 80); });
    });
    addPropertyChangeListener("_OniHP", fw::Dynamic(), [](const fw::Dynamic& hp) {
        if (hp.asFloat() < 2) withActor(351, [](Actor& a) { a.setX(a.getX() - 80); });
    });
    addPropertyChangeListener("_OniHP", fw::Dynamic(), [this](const fw::Dynamic& hp) {
        if (hp.asFloat() < 1) beaten();
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (_OniHP == 0) withActor(kOni, [](Actor& a) { a.setYVelocity(kFall); });
    });
    addWhenUpdatedListener(nullptr, [] {
        follow(496, kBlock1);
        follow(497, kBlock3);
    });
    onPlayerEnters(*this, 0, [](std::shared_ptr<Actor> entering) {
        pause();
        // leaveBossCutscene returns a function, called here at once so that the win is recorded
        // before the save is made. The walk-out waits for the save's callback and goes ahead
        // whatever result it reports.
        leaveBossCutscene("Boss 02 Beat", "Boss 02 CUT")();
        saveGame(progress::SaveFile, [entering](bool) { walkOut(entering); });
    });
    addWhenUpdatedListener(nullptr, [] {
        forEachLiveActorOfType(kTopWatchType, [](Actor& a) {
            if (a.getY() <= 159) withActor(499, [](Actor& b) { b.setX(80); });
        });
    });
}

void SceneEvents_37::hitOni(const std::shared_ptr<Actor>& stomper)
{
    // With 270 as straight up, 240 degrees throws the stomper up and to the left, off the boss.
    stomper->applyImpulseInDirection(240, 10);
    withActor(kOni, [](Actor& oni) { oni.setAnimation("Hit"); });
    set(_OniHP, _OniHP - 1);
    startShakingScreen(0.01, 1);
    playSound(getSound(kHitSound));
    flashStages(kOni, {kOniTint, 0, kOniTint, 0, kOniTint, 0});
    // The actor is looked up again after the three seconds, so nothing happens if it is gone by
    // then.
    runLater(3000, [] { withActor(kOni, [](Actor& oni) { oni.setAnimation("Normal"); }); });
}

// Putting _OniHP at 5 first lifts it above the limits of all three listeners, so this change does
// not call beaten again.
void SceneEvents_37::beaten()
{
    set(_OniHP, 5);
    withActor(kOni, [](Actor& a) { a.setYVelocity(kFall); });
    withActor(490, [](Actor& a) { a.setYVelocity(kFall); });
    for (int id : {376, 343, 356, 355}) withActor(id, [](Actor& a) { a.setY(kOut); });
    for (int id : {363, 364}) withActor(id, [](Actor& a) { a.setX(400); });
    for (int id : {260, 261}) recycleActor(getActor(id));
    runLater(2000, [] {
        withActor(377, [](Actor& a) { a.setX(260); });
        // The list is read when the timer fires, two seconds after the win, and actor 378 is
        // brought in only if the entry is there.
        if (progress::listHas(progress::GameList, "Bone02")) withActor(378, [](Actor& a) { a.setX(260); });
    });
}

const fw::ClassInfo& SceneEvents_37::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_37")
                                          .attribute("Player Alive?", BR_MEMBER(_PlayerAlive))
                                          .attribute("Oni HP", BR_MEMBER(_OniHP))
                                          .build();
    return info;
}

} // namespace scripts
