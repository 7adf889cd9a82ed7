/*
 * Runs a level of actors travelling up and down. Those in kShuttles are handed to a shared cycle,
 * while a trio is driven from here: an update listener tests the leader's height and calls
 * trioReached, which stops all three and chains timers that send them off the other way. Player
 * regions fade the foreground layer and shift one actor.
 */
#include "game/scenes/levels/SceneEvents_21.h"

#include "engine/models/Actor.h"
#include "game/scenes/levels/LevelFrame.h"
#include "game/scenes/levels/ShuttleCycle.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 675;
constexpr int kByName = 1;
constexpr const char* kForeground = "Foreground";
constexpr int kShifted = 305;
constexpr double kShift = 40;

constexpr Shuttle kShuttles[] = {
    {2511, 641, 640, -50, 239, 240},      {2524, 701, 700, -60, 369, 370}, {2528, 701, 700, -60, 319, 320},
    {2561, 681, 680, -60, 259, 260},      {2565, 581, 580, -60, 299, 300},
    {2572, 621, 620, -60, 339, 340, 500},
};

// The trio: a leader and two followers that stop and set off after it,
// one and two seconds later, all at the leader's stop heights.
constexpr int kTrio[] = {2573, 2574, 2575};
// Y grows downwards, so the lower end has the larger number. Each stop lies one unit inside its
// test: a leader at 581 or beyond is set to 580, which no longer passes, so the next update does
// not start the sequence again.
constexpr double kTrioLowerTest = 581, kTrioLowerStop = 580, kTrioUpperTest = 339, kTrioUpperStop = 340;
constexpr double kTrioRise = -50;

void stopAt(int id, double y)
{
    withActor(id, [y](Actor& a) {
        a.setYVelocity(0);
        a.setY(y);
    });
}

void setSpeed(int id, double vy)
{
    withActor(id, [vy](Actor& a) { a.setYVelocity(vy); });
}

// The leader stopped at `stop`: the followers stop after 1 s and 2 s; the
// leader sets off after 2 s and the followers 1 s and 2 s after it.
void trioReached(double stop, bool rising)
{
    using brisane::Script;
    // Seconds from the call: 0 leader stops, 1 first follower stops, 2 second follower stops and
    // leader leaves, 3 and 4 the followers leave. The inner timers start when the leader leaves,
    // so their delays count from then.
    stopAt(kTrio[0], stop);
    Script::runLater(1000, [stop] { stopAt(kTrio[1], stop); });
    Script::runLater(2000, [stop] { stopAt(kTrio[2], stop); });
    Script::runLater(2000, [rising] {
        if (rising) {
            setOffUpwards(kTrio[0], kTrioRise, true);
            Script::runLater(1000, [] { setOffUpwards(kTrio[1], kTrioRise, true); });
            Script::runLater(2000, [] { setOffUpwards(kTrio[2], kTrioRise, true); });
        } else {
            setSpeed(kTrio[0], SHUTTLE_SINK_SPEED);
            Script::runLater(1000, [] { setSpeed(kTrio[1], SHUTTLE_SINK_SPEED); });
            Script::runLater(2000, [] { setSpeed(kTrio[2], SHUTTLE_SINK_SPEED); });
        }
    });
}

double leaderY()
{
    double y = 0;
    withActor(kTrio[0], [&y](Actor& a) { y = a.getY(); });
    return y;
}
} // namespace

void SceneEvents_21::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    onPlayerEnters(*this, 6, [](std::shared_ptr<Actor>) { fadeTileLayerTo(kByName, kForeground, 0, 1); });
    onPlayerExits(*this, 6, [](std::shared_ptr<Actor>) { fadeTileLayerTo(kByName, kForeground, 10, 1); });
    for (const Shuttle& s : kShuttles) addShuttleCycle(*this, s);
    addWhenUpdatedListener(nullptr, [] {
        for (int id : kTrio) withActor(id, [](Actor& a) { a.makeAlwaysSimulate(); });
        // leaderY gives 0 when the leader is missing, and 0 passes the upper test of 339, so
        // without this return the sequence would start on every update.
        if (!getActor(kTrio[0])) return;
        if (leaderY() >= kTrioLowerTest) trioReached(kTrioLowerStop, true);
        if (leaderY() <= kTrioUpperTest) trioReached(kTrioUpperStop, false);
    });
    for (int pit : {0, 1, 4}) addPitRegion(*this, pit);
    onPlayerEnters(*this, 2, [](std::shared_ptr<Actor>) {
        // The shift is relative to the present x; region 3 takes the same 40 off again.
        withActor(kShifted, [](Actor& a) { a.setX(a.getX() + kShift); });
        fadeTileLayerTo(kByName, kForeground, 0, 0.25);
    });
    onPlayerEnters(*this, 3, [](std::shared_ptr<Actor>) {
        withActor(kShifted, [](Actor& a) { a.setX(a.getX() - kShift); });
        fadeTileLayerTo(kByName, kForeground, 1, 0.25);
    });
    addExitToMap(*this, 5);
    addSaveAndLeaveExit(*this, 7);
}

const fw::ClassInfo& SceneEvents_21::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_21").build();
    return info;
}

} // namespace scripts
