// The cave levels played by their controls from the start of each room to its
// way out: Cave 02 to its goal, each wing of Cave 01 room to room to the goal
// at its end, and the hidden room from each wing to its own goal; a death
// restarts at the room's checkpoint statue.

#include "LevelFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/behavior/Script.h"
#include "engine/graphics/SheetAnimation.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int MAP = 24, SECRET = 30, CAVE_02 = 29;
constexpr int LEFT_01 = 117, LEFT_02 = 118, RIGHT_01 = 119, RIGHT_02 = 120;
constexpr int WING_START_WAIT = 149; // steps from a wing's first room starting to her first step

// A control pressed or released at a step.
struct Key {
    int step;
    const char* control;
    bool down;
};

class CavePlay : public LevelFixture {
protected:
    const bool trace_ = std::getenv("CAVE_TRACE") != nullptr; // the route's steps and keys printed
    void down(const char* control)
    {
        if (trace_) std::printf("key %d down %s\n", now() - loads.front().step, control);
        press(control);
    }
    void up(const char* control)
    {
        if (trace_) std::printf("key %d up %s\n", now() - loads.front().step, control);
        release(control);
    }
    // The player of the room: the placed player actor of each scene.
    std::shared_ptr<Actor> hero()
    {
        const int scene = loads.empty() ? -1 : loads.back().sceneID;
        const int id = scene == LEFT_02 ? 1 : scene == SECRET || scene == CAVE_02 ? 0 : 198;
        return actor(id);
    }
    double x() { return hero() ? hero()->getX() : -1; }
    double y() { return hero() ? hero()->getY() : -1; }
    int scene() const { return loads.empty() ? -1 : loads.back().sceneID; }
    // Waits in a wing's first room as long as its replay does before setting
    // off, so that she meets its kappa where the replay meets it.
    void waitAtTheStart() { step(WING_START_WAIT - now()); }

    // Holds `dir` ("right" or "left") and jumps (action1 held 0.3 s) each time
    // the player's left edge passes the next of `jumps`, until another scene
    // is loaded, the left edge passes `stopAt` or `limit` steps have run;
    // whether another scene came.
    bool route(const char* dir, std::vector<double> jumps, double stopAt = NAN, int limit = 4000, bool run = false)
    {
        const bool right = std::string(dir) == "right";
        const int from = scene(), loaded = int(loads.size());
        down(dir);
        if (run) down("action2");
        size_t next = 0;
        while (next < jumps.size() && (right ? jumps[next] < x() : jumps[next] > x())) ++next; // behind her
        int held = -1;
        for (int i = 0; i < limit && int(loads.size()) == loaded; ++i) {
            if (hero() && (right ? x() >= stopAt : x() <= stopAt)) break;
            if (next < jumps.size() && hero() && (right ? x() >= jumps[next] : x() <= jumps[next])) {
                down("action1");
                held = 30;
                ++next;
            }
            if (held >= 0 && --held < 0) up("action1");
            step(1);
            if (trace_ && now() % 10 == 0)
                std::printf("%d scene %d x %.0f y %.0f %s\n", now(), scene(), x(), y(),
                            hero() ? hero()->getAnimation().c_str() : "-");
        }
        up(dir);
        up("action1");
        if (run) up("action2");
        return scene() != from || int(loads.size()) != loaded;
    }
    // Presses and releases controls at steps counted from the room's start,
    // as a replay of controls does; those after step `until` are left out.
    void play(const std::vector<Key>& keys, int until = 1 << 30)
    {
        for (const Key& k : keys)
            if (k.step <= until) (k.down ? pressAt(k.step, k.control) : releaseAt(k.step, k.control));
    }
    // Walks until the left edge passes `to`.
    bool walkTo(double to, int limit = 3000)
    {
        const bool right = to > x();
        const char* dir = right ? "right" : "left";
        down(dir);
        const bool ok = stepUntil([&] { return right ? x() >= to : x() <= to; }, limit);
        up(dir);
        return ok;
    }
    bool inList(const char* flag)
    {
        const fw::Dynamic l = game("Game List");
        if (!l.isArray()) return false;
        for (const auto& v : *l.asArray())
            if (v.toString() == flag) return true;
        return false;
    }
    void expectInList(std::initializer_list<const char*> flags)
    {
        for (const char* f : flags) EXPECT_TRUE(inList(f)) << f;
    }
    // After a goal: the save written, the map loaded, and its reveal of the
    // level's key played (the key's flag entered in "Game List").
    void expectMapReveals(const char* flag)
    {
        EXPECT_FALSE(saves.empty()) << "the goal saves";
        ASSERT_EQ(scene(), MAP);
        EXPECT_TRUE(stepUntil([&] { return inList(flag); }, 1500)) << flag;
    }
};

// Cave 02 (29), played as its replay of controls plays it from the moment the
// room starts: onto the punching yokai and over the thorns, a running jump
// over the pit, onto the kappa between the pits, the platform that region 0
// lowers into reach over the wide pit, the checkpoint, over the punching yokai
// and the two kappas, the Hitotsume-kozo, onto the one-way ledge over the
// kappa, and over the last punching yokai to the goal.
const std::vector<Key> CAVE_02_KEYS = {
    {150, "right", true},    {180, "action1", true},  {210, "action1", false}, {315, "action2", true},
    {365, "action1", true},  {395, "action1", false}, {415, "action2", false}, {467, "action1", true},
    {482, "action1", false}, {560, "action1", true},  {590, "action1", false}, {650, "action1", true},
    {680, "action1", false}, {749, "action1", true},  {779, "action1", false}, {873, "action1", true},
    {903, "action1", false}, {973, "action1", true},  {989, "action1", false}, {1020, "right", false},
    {1055, "right", true},   {1057, "action1", true}, {1069, "action1", false}, {1180, "right", false},
};
constexpr int CAVE_02_AT_STATUE = 740;     // the keys up to the statue
constexpr int CAVE_02_OFF_THE_LEDGE = 1069; // and up to the jump off the ledge

TEST_F(CavePlay, Cave02IsPlayedToItsGoalAndTheMapRevealsItsWay)
{
    start(CAVE_02, {{"Game List", list({})}});
    EXPECT_EQ(actor(470)->getY(), 82) << "out of reach over the wide pit";
    play(CAVE_02_KEYS);
    ASSERT_TRUE(stepUntil([&] { return x() >= 1384; }, 800));
    EXPECT_EQ(actor(470)->getY(), 132) << "lowered once by region 0";
    ASSERT_TRUE(stepUntil([&] { return scene() == MAP; }, 2500));
    EXPECT_EQ(switches.front().sceneID, MAP);
    expectInList({"Neko36", "Neko37", "Neko38", "Tape13"});
    expectMapReveals("Cave 02 Beat");
    complaintsFree();
}

// Cave 02's view is its eased camera's: it falls behind her as she walks
// and eases back onto her once she stops.
TEST_F(CavePlay, Cave02sViewEasesAfterThePlayer)
{
    start(CAVE_02, {{"Game List", list({})}});
    step(20);
    EXPECT_FALSE(hero()->isBehaviorEnabled("Camera Follow Player")) << "the eased camera has the view";
    const double w = brisane::Script::getScreenWidth();
    const auto lag = [&] { return hero()->getXCenter() - (brisane::Script::getScreenX() + w / 2); };
    EXPECT_NEAR(lag(), 0, 10) << "the view starts on her";
    down("right");
    step(60);
    EXPECT_GT(lag(), 16) << "the view falls behind as she walks";
    up("right");
    EXPECT_TRUE(stepUntil([&] { return std::abs(lag()) < 2; }, 600)) << "and eases onto her once she stops";
}

// Behind Cave 02's start the rock hangs low over a passage: left under it the
// ball pushed into the target makes it flinch and the lamp over it flash, the
// trigger dropping in as the view comes near turns the sensor red, and the
// second gate records the secret, which the map then reveals.
TEST_F(CavePlay, Cave02HidesASecretGateBehindItsStart)
{
    start(CAVE_02, {{"Game List", list({"Cave 02 Beat"})}});
    const auto target = actor(8424), lamp = actor(24), sensor = actor(8421), trigger = actor(8422);
    ASSERT_TRUE(target && lamp && sensor && trigger);
    const double triggerY = trigger->getY();
    step(100);
    EXPECT_EQ(trigger->getY(), triggerY) << "out of view, the trigger waits";
    EXPECT_EQ(sensor->getAnimation(), "Green");
    bool flinched = false, flashed = false;
    down("left");
    for (int i = 0, jumped = 0; i < 600 && !flinched; ++i) {
        if (!jumped && x() <= 482) { // over the kappa that paces behind the start
            pressAt(now() + 1, "action1");
            releaseAt(now() + 13, "action1");
            jumped = 1;
        }
        step(1);
        flinched = target->getAnimation() == "Injured";
        flashed = lamp->currAnimation && lamp->currAnimation->tint;
    }
    EXPECT_TRUE(flinched) << "the ball pushed into the target";
    EXPECT_TRUE(flashed) << "the lamp flashes in view of the hit";
    EXPECT_TRUE(stepUntil([&] { return sensor->getAnimation() == "Red"; }, 300)) << "the trigger dropped in";
    // Over the target, on to the gate.
    down("action1");
    step(30);
    up("action1");
    ASSERT_TRUE(stepUntil([&] { return scene() == MAP; }, 1500)) << "the secret gate leads to the map";
    up("left");
    expectMapReveals("Cave 02 SECRET");
    complaintsFree();
}

// Cave 01 LEFT 01 (117): a pit, the step that takes the wall away, a kappa, the lift
// set in the floor up to the cat's ledge, thorns, a pit, the checkpoint, a
// kappa; region 2 leads on to the second room.
// Cave 01 LEFT 02 (118): thorns, a pit, the stone steps up onto the two
// one-way ledges over the chasm with the tape between them, over the
// punching yokai, the spikes, the checkpoint, a pit, and the goal in the
// fade-out region at the end.
const std::vector<double> LEFT_02_ROUTE = {85, 266, 423, 516, 678, 839, 1160, 1338};
const std::vector<double> LEFT_01_ROUTE = {350, 610, 1580, 1790, 2114};

TEST_F(CavePlay, TheLeftWingIsPlayedRoomToRoomToTheGoalAtItsEnd)
{
    start(LEFT_01, {{"Game List", list({})}});
    waitAtTheStart();
    route("right", LEFT_01_ROUTE, 868);
    EXPECT_FALSE(actor(275)) << "the wall is gone";
    const double liftTop = actor(308)->getY();
    ASSERT_TRUE(stepUntil([&] { return actor(308)->getY() < liftTop - 10; }, 100)) << "the lift rises";
    ASSERT_TRUE(route("right", LEFT_01_ROUTE));
    ASSERT_EQ(scene(), LEFT_02);
    expectInList({"Neko33"});
    EXPECT_TRUE(isTrue(game("Checkpoint"))) << "the statue was passed";
    step(5);
    EXPECT_EQ(x(), 60) << "she comes in at the left end";
    ASSERT_TRUE(route("right", LEFT_02_ROUTE));
    expectInList({"Tape12"});
    EXPECT_EQ(switches.back().sceneID, MAP);
    expectMapReveals("Cave 01 LEFT");
    complaintsFree();
}

// Cave 01 RIGHT 01 (119): over a kappa; the lift set in the floor throws her onto the
// cat's ledge; a jump off it over the thorns, onto the stone mound and from
// it over the pit, the checkpoint, over the punching yokai; region 3 leads on.
const std::vector<double> RIGHT_01_ROUTE = {308, 1151, 1383, 1524, 1761};
// Cave 01 RIGHT 02 (120), walked leftwards: the lift and its ledge, over the
// first Hitotsume-kozo onto the block, a pit, thorns, onto the kappa, a pit,
// over a punching yokai, the checkpoint, a pit, thorns, over the second
// Hitotsume-kozo, spikes, onto the one-way ledge over the widest pit and off
// it, over the last kappa, the last pit, over a punching yokai, and the goal
// in the fade-out region.
const std::vector<double> RIGHT_02_ROUTE = {4599, 4399, 4120, 3933, 3518, 3341, 3049, 2723, 2488,
                                            2311, 2177, 1938, 1789, 1612, 1439, 1099, 836,  609};

TEST_F(CavePlay, TheRightWingIsPlayedRoomToRoomToTheGoalAtItsEnd)
{
    start(RIGHT_01, {{"Game List", list({})}});
    waitAtTheStart();
    route("right", RIGHT_01_ROUTE, 612);
    const double liftTop = actor(308)->getY();
    ASSERT_TRUE(stepUntil([&] { return actor(308)->getY() < liftTop - 10; }, 100)) << "the lift rises";
    ASSERT_TRUE(route("right", RIGHT_01_ROUTE));
    ASSERT_EQ(scene(), RIGHT_02);
    expectInList({"Neko35"});
    EXPECT_EQ(game("Coin").asInt(), 0) << "counted anew in the second room";
    EXPECT_GT(game("Saved Coins").asInt(), 0);
    step(5);
    EXPECT_EQ(x(), 5840) << "she comes in at the right end";
    route("left", RIGHT_02_ROUTE, 5250);
    const double secondLiftTop = actor(308)->getY();
    ASSERT_TRUE(stepUntil([&] { return actor(308)->getY() < secondLiftTop - 10; }, 100)) << "the lift rises";
    ASSERT_TRUE(route("left", RIGHT_02_ROUTE, NAN, 4500));
    expectInList({"Neko34"});
    EXPECT_EQ(switches.back().sceneID, MAP);
    expectMapReveals("Cave 01 RIGHT");
    complaintsFree();
}

// The hidden room from each wing: a jump from the ground onto the one-way
// ledge under the entrance; in the room, a jump over the box to the goal.
TEST_F(CavePlay, TheHiddenRoomIsReachedFromBothWingsAndItsGoalRecordsItsWay)
{
    struct Leg {
        std::vector<double> jumps;
        double stopAt;
        int wait;
    };
    const std::vector<Leg> SECRET_ROUTE = {{{150, 385}, 560, 165}, {{660}, 690, 300}, {{790}, 960, 370}};
    struct Case {
        int room;
        const std::vector<double>* route;
        double lift, jumpAt;
    };
    for (const Case& c : {Case{LEFT_01, &LEFT_01_ROUTE, 868, 2330}, Case{RIGHT_01, &RIGHT_01_ROUTE, 612, 2110}}) {
        SCOPED_TRACE(c.room);
        start(c.room, {{"Game List", list({})}});
        waitAtTheStart();
        route("right", *c.route, c.lift);
        const double liftTop = actor(308)->getY();
        ASSERT_TRUE(stepUntil([&] { return actor(308)->getY() < liftTop - 10; }, 100));
        std::vector<double> jumps = *c.route;
        jumps.push_back(c.jumpAt);
        ASSERT_TRUE(route("right", jumps));
        ASSERT_EQ(scene(), SECRET);
        step(150); // the white fade, and the box launched
        // After the lantern through the tunnel, never more than 260 pixels
        // ahead of it: over the box and the first pit, a wait; over the
        // second pit to the rock, a wait; over the rock, a wait; over the
        // third pit to the goal.
        for (const auto& [jumps, stopAt, wait] : SECRET_ROUTE) {
            ASSERT_FALSE(route("right", jumps, stopAt)) << "left the room before " << stopAt;
            step(wait);
        }
        ASSERT_TRUE(route("right", {x() + 1}, NAN, 1500));
        EXPECT_EQ(switches.back().sceneID, MAP);
        expectMapReveals("Cave 01 SECRET");
        complaintsFree();
        restart();
    }
}

// In every room with a statue: played past it, then a walk with no jump
// into the pit (or, in the second left room, the spikes) before or after
// it; the room starts again with the player at the statue.
TEST_F(CavePlay, ADeathInEachRoomRestartsAtItsCheckpoint)
{
    struct Case {
        int room;
        const std::vector<double>* route;
        const char* dir;
        double lift, statue;
        const char* death;
    };
    for (const Case& c : {Case{CAVE_02, nullptr, "right", NAN, 1668, "the wide pit behind it"},
                          Case{LEFT_01, &LEFT_01_ROUTE, "right", 868, 2050, "the pit behind it"},
                          Case{LEFT_02, &LEFT_02_ROUTE, "right", NAN, 1286, "the spikes behind it"},
                          Case{RIGHT_01, &RIGHT_01_ROUTE, "right", 612, 1800, "the pit behind it"},
                          Case{RIGHT_02, &RIGHT_02_ROUTE, "left", 5250, 2886, "the pit ahead"}}) {
        SCOPED_TRACE(std::to_string(c.room) + ": " + c.death);
        start(c.room);
        const bool right = std::string(c.dir) == "right";
        if (c.room == LEFT_01 || c.room == RIGHT_01) waitAtTheStart();
        if (!std::isnan(c.lift)) {
            route(c.dir, *c.route, c.lift);
            const double liftTop = actor(308)->getY();
            ASSERT_TRUE(stepUntil([&] { return actor(308)->getY() < liftTop - 10; }, 100));
        }
        if (c.route) {
            route(c.dir, *c.route, c.statue + (right ? 40 : -40));
        } else {
            play(CAVE_02_KEYS, CAVE_02_AT_STATUE);
            ASSERT_TRUE(stepUntil([&] { return isTrue(game("Checkpoint")); }, 1000));
            for (const char* control : {"right", "action1", "action2"}) release(control);
        }
        ASSERT_TRUE(isTrue(game("Checkpoint"))) << "the statue touched";
        step(40);
        const size_t loaded = loads.size();
        // Right wing's second room: on leftwards past the kappa, into the pit.
        const char* deathWay = c.room == RIGHT_02 ? "left" : (right ? "left" : "right");
        press(deathWay);
        if (c.room == CAVE_02) press("action1"); // back over the punching yokai

        ASSERT_TRUE(stepUntil([&] { return loads.size() > loaded; }, 1500)) << "the room starts again";
        release(deathWay);
        release("action1");
        EXPECT_EQ(scene(), c.room);
        step(5);
        EXPECT_NEAR(x(), c.statue, 30) << "at the statue";
        complaintsFree();
        restart();
    }
}

// A running jump at the goal from just before it does not carry the player
// past it: the gate stands from the floor to a screen above it.
TEST_F(CavePlay, ARunningJumpAtTheGoalStillTouchesIt)
{
    struct Case {
        int room;
        const std::vector<double>* route;
        double runFrom, jumpAt;
        const char* cut;
    };
    for (const Case& c : {Case{CAVE_02, nullptr, 2464, 2534, "Cave 02 CUT"},
                          Case{LEFT_02, &LEFT_02_ROUTE, 1250, 1320, "Cave 01 LEFT CUT"}}) {
        SCOPED_TRACE(c.room);
        start(c.room, {{"Game List", list({})}});
        if (c.route) {
            route("right", *c.route, c.runFrom);
        } else {
            play(CAVE_02_KEYS, CAVE_02_OFF_THE_LEDGE);
            ASSERT_TRUE(stepUntil([&] { return x() >= c.runFrom; }, 1500));
        }
        press("action2");
        press("right");
        ASSERT_TRUE(stepUntil([&] { return x() >= c.jumpAt; }, 200));
        press("action1");
        ASSERT_TRUE(stepUntil([&] { return game("Cutscene").toString() == c.cut; }, 100)) << "touched in the air";
        EXPECT_LT(x(), actor(8400)->getX() + actor(8400)->getWidth()) << "not past the gate";
        release("action1");
        release("right");
        release("action2");
        restart();
    }
}

// Every cave room has its pause menu: "enter" opens it over the room, and
// its last row leads out to the map.
TEST_F(CavePlay, EveryRoomPausesAndItsMenuLeadsToTheMap)
{
    for (int room : {CAVE_02, LEFT_01, LEFT_02, RIGHT_01, RIGHT_02, SECRET}) {
        SCOPED_TRACE(room);
        start(room);
        const auto tap = [&](const char* control) {
            press(control);
            step(2);
            release(control);
            step(2);
        };
        tap("enter");
        EXPECT_TRUE(paused()) << "the menu is open";
        tap("down");
        tap("down");
        tap("action1"); // quit to the map
        ASSERT_TRUE(stepUntil([&] { return scene() == MAP; }, 600));
        restart();
    }
}

} // namespace

} // namespace game_test
