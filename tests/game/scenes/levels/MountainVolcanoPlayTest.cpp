// The mountains' and the volcanoes' pieces at work in their levels: a geyser
// (and a lava lift) carrying the player standing on it up, a switch opening
// its gate (and the crate pushed against the hot stone step calling the
// bridge); in each level a pit death and a death by its killer after the
// Jizo restarting the level at the Jizo, and a running jump at the goal bell
// that still rings it; Volcano 02's hot-spring wing, entered by its door and
// left by its way back, and what lives in it reacting to the player.

#include "LevelFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using brisane::Actor;

namespace game_test {

namespace {

constexpr int MOUNTAIN_01 = 6, MOUNTAIN_02 = 36, VOLCANO_01 = 21, VOLCANO_02 = 22;
constexpr int JIZO = 3304;

class MountainVolcanoPlay : public LevelFixture {
protected:
    const bool trace_ = std::getenv("MOUNTAIN_VOLCANO_TRACE") != nullptr;

    std::shared_ptr<Actor> firstOfType(int typeID)
    {
        std::shared_ptr<Actor> first;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive() && (!first || a->ID < first->ID)) first = a;
        return first;
    }
    // Puts the player standing on top of `a`, in the middle of it.
    void standOn(const std::shared_ptr<Actor>& a)
    {
        ASSERT_TRUE(a);
        ASSERT_TRUE(player());
        player()->setX(a->getX() + a->getWidth() / 2 - player()->getWidth() / 2);
        player()->setY(a->getY() - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
    }
    // Puts the player over `a`, overlapping it.
    void touch(const std::shared_ptr<Actor>& a)
    {
        ASSERT_TRUE(a);
        ASSERT_TRUE(player());
        player()->setX(a->getX() + a->getWidth() / 2 - player()->getWidth() / 2);
        player()->setY(a->getY() + a->getHeight() / 2 - player()->getHeight() / 2);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
    }
    double bottom(const std::shared_ptr<Actor>& a) { return a->getY() + a->getHeight(); }
    // Volcano 02: the player pushes the crate (73), set on the floor left of
    // the hot stone step (74), against it; the bridge (118) comes to the pit.
    void callTheBridge()
    {
        const auto crate = actor(73), hotStep = actor(74), bridge = actor(118);
        ASSERT_TRUE(crate && hotStep && bridge);
        crate->setX(hotStep->getX() - crate->getWidth() - 20);
        crate->setY(bottom(hotStep) - crate->getHeight() - 1);
        crate->setXVelocity(0);
        crate->setYVelocity(0);
        player()->setX(crate->getX() - player()->getWidth() - 2);
        player()->setY(bottom(hotStep) - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
        press("right");
        const bool came = stepUntil(
            [&] { return std::abs(bridge->getX() - 3380) < 2 && std::abs(bridge->getY() - 1280) < 2; }, 1500);
        release("right");
        ASSERT_TRUE(came) << "the bridge comes to the pit";
    }
    void trace(const char* what)
    {
        if (!trace_) return;
        auto p = player();
        std::printf("%d %s scene %d player %.0f,%.0f %s\n", now(), what, loads.empty() ? -1 : loads.back().sceneID,
                    p ? p->getX() : -1, p ? p->getY() : -1, p ? p->getAnimation().c_str() : "-");
    }
};

} // namespace

// Volcano 02's first geyser (platform 830 riding vent 829) and Volcano 01's
// first lava lift (2511), both shuttles: the player stood on one at rest at
// the bottom of its run is carried to the top of it, standing on it.
TEST_F(MountainVolcanoPlay, AGeyserAndALavaLiftCarryThePlayerStandingOnThemUp)
{
    struct Case {
        int scene, platform;
        double rise; // how far its run goes up
        const char* name;
    };
    for (const Case& c : {Case{VOLCANO_02, 830, 80, "the first geyser"}, Case{VOLCANO_01, 2511, 400, "the first lava lift"}}) {
        SCOPED_TRACE(c.name);
        start(c.scene);
        const auto platform = actor(c.platform);
        ASSERT_TRUE(platform);
        const double low = platform->getY();
        standOn(platform);
        step(10);
        trace("on it");
        ASSERT_NEAR(bottom(player()), platform->getY(), 3) << "she stands on it at rest";
        ASSERT_TRUE(stepUntil([&] { return platform->getY() <= low - c.rise + 1; }, 1500)) << "it rises";
        trace("at the top");
        EXPECT_NEAR(bottom(player()), platform->getY(), 4) << "she rode it up";
        EXPECT_LT(player()->getY(), low - c.rise) << "carried up with it";
        complaintsFree();
        restart();
    }
}

// Mountain01: the red gate (462) of the low tunnel stops her while "Up"; the
// crate set on the tengu switch (461) presses it, the gate goes "Down" and
// she walks through.
TEST_F(MountainVolcanoPlay, TheTenguSwitchUnderTheCrateOpensTheGate)
{
    start(MOUNTAIN_01);
    const auto crate = actor(460), plate = actor(461), gate = actor(462);
    ASSERT_TRUE(crate && plate && gate);
    step(20);
    EXPECT_EQ(gate->getAnimation(), "Up");
    // Walking at it from the left.
    const auto walkAtTheGate = [&] {
        player()->setX(gate->getX() - 60);
        player()->setY(bottom(gate) - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
        press("right");
        step(90);
        release("right");
        trace("walked at the gate");
        return player()->getX();
    };
    EXPECT_LT(walkAtTheGate(), gate->getX()) << "closed, it stops her";
    crate->setX(plate->getX() + plate->getWidth() / 2 - crate->getWidth() / 2);
    crate->setY(plate->getY() - crate->getHeight() - 2);
    crate->setXVelocity(0);
    crate->setYVelocity(0);
    ASSERT_TRUE(stepUntil([&] { return gate->getAnimation() == "Down"; }, 600)) << "the crate presses the switch";
    // Its first press holds the game a moment (the switch's own timer ends it).
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 600));
    step(10);
    EXPECT_GT(walkAtTheGate(), gate->getX() + gate->getWidth()) << "open, she passes";
    complaintsFree();
}

// Volcano 02: the crate (73) pushed against the hot stone step (74) calls the
// stone bridge (118) down to (3380, 1280) over the last pit.
TEST_F(MountainVolcanoPlay, TheCrateOnTheHotStoneStepCallsTheBridge)
{
    start(VOLCANO_02);
    const auto bridge = actor(118);
    ASSERT_TRUE(bridge);
    step(20);
    EXPECT_GT(std::abs(bridge->getX() - 3380) + std::abs(bridge->getY() - 1280), 100) << "elsewhere at first";
    callTheBridge();
    complaintsFree();
}

// In each level, twice: the player set on the Jizo (the checkpoint taken),
// then dropped into a pit (Volcano 01's: the lava under everything) or set
// by the level's killer: Mountain02's rolling boulder and Volcano 01's
// fireball, walked at from the left; Mountain01's spikes and Volcano 02's
// lava, stepped into (Mountain01's Hitotsume-kozo only pushes her). She
// dies, the level starts again and she stands at the Jizo.
TEST_F(MountainVolcanoPlay, APitDeathAndAKillerDeathInEachLevelRestartAtItsJizo)
{
    struct Case {
        int scene;
        double pitX;   // a column open to the scene's bottom
        int killer;    // the type met
        bool beside;   // walked at from its left, else stepped into
        const char* name;
    };
    const Case cases[] = {{MOUNTAIN_01, 400, 2116, false, "Mountain01: the spikes"},
                          {MOUNTAIN_02, 660, 8305, true, "Mountain02: the rolling boulder"},
                          {VOLCANO_01, 880, 8318, true, "Volcano 01: a fireball"},
                          {VOLCANO_02, 1730, 8320, false, "Volcano 02: the lava's surface"}};
    for (const Case& c : cases)
        for (const bool pit : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (pit ? ", the pit" : ", the killer"));
            start(c.scene);
            const auto jizo = firstOfType(JIZO);
            ASSERT_TRUE(jizo);
            touch(jizo);
            ASSERT_TRUE(stepUntil([&] { return isTrue(game("Checkpoint")); }, 100)) << "the Jizo taken";
            EXPECT_EQ(jizo->getAnimation(), "Covered");
            const double statueMiddle = jizo->getX() + jizo->getWidth() / 2;
            step(30);
            const size_t loaded = loads.size();
            if (pit) {
                player()->setX(c.pitX);
                player()->setY(brisane::Script::getSceneHeight() - player()->getHeight() - 8);
                player()->setXVelocity(0);
                player()->setYVelocity(0);
            } else {
                const auto killer = firstOfType(c.killer);
                ASSERT_TRUE(killer);
                if (c.beside) {
                    player()->setX(killer->getX() - player()->getWidth() - 2);
                    player()->setY(bottom(killer) - player()->getHeight());
                    player()->setXVelocity(0);
                    player()->setYVelocity(0);
                    press("right");
                } else {
                    touch(killer);
                }
                trace("at the killer");
                ASSERT_TRUE(stepUntil([&] { return player() && player()->getAnimation() == "Death"; }, 60))
                    << "she dies";
                release("right");
            }
            ASSERT_TRUE(stepUntil([&] { return loads.size() > loaded; }, 1500)) << "the level starts again";
            EXPECT_EQ(loads.back().sceneID, c.scene);
            step(5);
            trace("again");
            ASSERT_TRUE(player());
            EXPECT_NEAR(player()->getX() + player()->getWidth() / 2, statueMiddle, 40) << "at the Jizo";
            EXPECT_TRUE(isTrue(game("Checkpoint")));
            complaintsFree();
            restart();
        }
}

// A running jump at each goal bell from its run-up does not carry her past it:
// the bell fills its tunnel or low room from the floor to the ceiling, so it
// rings (and leaves the reveal's key) before she can reach the way out.
// Volcano 02's run-up is the bridge over the lava before the bell.
TEST_F(MountainVolcanoPlay, ARunningJumpAtEachGoalStillRingsIt)
{
    struct Case {
        int scene;
        double runUp; // where she sets off, from the bell's left edge (from its right: run left)
        const char* cutscene;
    };
    for (const Case& c : {Case{MOUNTAIN_01, 150, "Mountain 01 CUT"}, Case{MOUNTAIN_02, 150, "Mountain 02 CUT"},
                          Case{VOLCANO_01, -36, "Volcano 01 CUT"}, Case{VOLCANO_02, -100, "Volcano 02 CUT"}}) {
        SCOPED_TRACE(c.cutscene);
        start(c.scene);
        const auto goal = firstOfType(3305);
        ASSERT_TRUE(goal);
        if (c.scene == VOLCANO_02) callTheBridge();
        // Mountain 02's bell stands at the bottom of the vault, which only a
        // player with the hatch's ten coins reaches: its yokai block gives way.
        if (c.scene == MOUNTAIN_02) engine().setGameAttribute("Coin", 10.0);
        const size_t loaded = loads.size();
        player()->setX(goal->getX() + c.runUp);
        player()->setY(bottom(goal) - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
        step(5);
        const char* way = c.runUp > 0 ? "left" : "right";
        press(way);
        press("action2");
        step(15);
        press("action1");
        ASSERT_TRUE(stepUntil([&] { return goal->getAnimation() == "Ringing"; }, 300)) << "the bell rings";
        trace("rung");
        EXPECT_EQ(loads.size(), loaded) << "not out of the level first";
        EXPECT_EQ(game("Cutscene").toString(), c.cutscene);
        release(way);
        release("action2");
        release("action1");
        complaintsFree();
        restart();
    }
}

// Volcano 02's wing: the door on the shelf before the bridge ("up") leads
// into the gallery's west end, where the wisp trails her; at the hot
// spring's east end the warning cat stops her with its warning and angers its
// watchers; walked west, the figures turn from right to left as she passes;
// the hollow's way back brings her out in front of the door.
TEST_F(MountainVolcanoPlay, Volcano02sWingIsEnteredByItsDoorAndItsDwellersMeetThePlayer)
{
    constexpr int DOOR = 59195, WISP = 59162, CAT = 59112, WATCHER = 59111, FIGURE = 59114, FACING = 59116;
    start(VOLCANO_02);
    const auto door = actor(DOOR);
    ASSERT_TRUE(door);
    player()->setX(door->getX() + 10);
    player()->setY(door->getY() + 60);
    step(20);
    press("up");
    step(2);
    release("up");
    ASSERT_TRUE(stepUntil([&] { return !engine().isPaused() && player()->getX() < 200; }, 300)) << "in the gallery";
    EXPECT_NEAR(player()->getY(), 404, 8);
    const auto wisp = actor(WISP);
    ASSERT_TRUE(wisp);
    const auto gap = [&] { return std::abs(wisp->getXCenter() - player()->getXCenter()); };
    const double before = gap();
    step(150);
    EXPECT_LT(gap(), before - 60) << "the wisp trails her";

    // Dropped in at the hot spring's east end, she walks into the cat.
    player()->setX(1560);
    player()->setY(590);
    player()->setXVelocity(0);
    player()->setYVelocity(0);
    step(10);
    EXPECT_EQ(actor(FIGURE)->getAnimation(), "Right");
    EXPECT_EQ(actor(FACING)->getAnimation(), "Right");
    press("right");
    ASSERT_TRUE(stepUntil([&] { return isTrue(attribute(actor(CAT), "ActorEvents_2140", "The Cat Speaks")); }, 200))
        << "the cat warns her";
    release("right");
    step(2);
    bool warned = false;
    for (const auto& s : stringsAt(now())) warned = warned || s.text == "(>please_don't_go_in_there.)";
    EXPECT_TRUE(warned);
    EXPECT_EQ(actor(WATCHER)->getAnimation(), "Anger");
    EXPECT_EQ(player()->getAnimation(), "Idle Left");
    step(320);
    press("left");
    ASSERT_TRUE(stepUntil([&] { return player()->getX() < 1200; }, 400)) << "walked west";
    release("left");
    step(2);
    EXPECT_EQ(actor(FIGURE)->getAnimation(), "Left");
    EXPECT_EQ(actor(FACING)->getAnimation(), "Left");

    // The hollow's way back.
    player()->setX(880);
    player()->setY(790);
    player()->setXVelocity(0);
    player()->setYVelocity(0);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return !engine().isPaused() && player()->getX() > 3000; }, 300)) << "out by the door";
    release("right");
    EXPECT_NEAR(player()->getX(), door->getX() + 20, 2);
    complaintsFree();
}

// The coin counter shows at most "99", and each of these levels starts it
// from 0: the coins placed in a level (the plain ones and the one that
// releases coins) stay within it.
TEST_F(MountainVolcanoPlay, EachLevelsCoinsFitItsCounter)
{
    for (const int scene : {MOUNTAIN_01, MOUNTAIN_02, VOLCANO_01, VOLCANO_02}) {
        SCOPED_TRACE(scene);
        start(scene);
        int coins = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->isAlive() && (a->typeID == 3301 || a->typeID == 3302)) ++coins;
        EXPECT_GT(coins, 0);
        EXPECT_LE(coins, 99);
        restart();
    }
}

// Mountain 01 starts her against the wall at the pass's right end, where the
// way on is to the left: a way sign stands on her floor beside her, inside
// the first view, on the side the pass goes.
TEST_F(MountainVolcanoPlay, Mountain01StartsBesideASignPointingAlongThePass)
{
    start(MOUNTAIN_01);
    step(20);
    const auto sign = firstOfType(8330);
    ASSERT_TRUE(sign) << "the way sign is placed";
    const double left = brisane::Script::getScreenX(), w = brisane::Script::getScreenWidth();
    EXPECT_GE(sign->getX(), left);
    EXPECT_LE(sign->getX() + sign->getWidth(), left + w) << "in the first view";
    EXPECT_LT(sign->getX() + sign->getWidth(), player()->getX()) << "on the side the pass goes";
    EXPECT_NEAR(bottom(sign), bottom(player()), 2) << "standing on her floor";
    // Right, the way she must not go, the wall is at once.
    const double x = player()->getX();
    press("right");
    step(60);
    release("right");
    EXPECT_LT(player()->getX() - x, 80) << "the wall stops her";
    complaintsFree();
}

} // namespace game_test
