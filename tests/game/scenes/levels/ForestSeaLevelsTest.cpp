// The forest and sea levels as a player meets them: each is long enough,
// falling into a pit and being caught by a creature both start the level
// again at the checkpoint the player touched, and the goal cannot be got
// past without being touched: a run and jump at it from in front counts it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "LevelFixture.h"

namespace game_test {

namespace {

constexpr int STATUE = 3304, GOAL = 3305, STRUCK_GOAL = 13000;
constexpr int SCREEN_W = 400;

class ForestSea : public LevelFixture {
protected:
    std::shared_ptr<brisane::Actor> first(int typeID)
    {
        std::shared_ptr<brisane::Actor> best;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive() && (!best || a->getX() < best->getX())) best = a;
        return best;
    }
    // Puts the player on the first statue and waits for it to take the checkpoint.
    double touchTheStatue()
    {
        const auto statue = first(STATUE);
        EXPECT_TRUE(statue);
        if (!statue) return 0;
        const double x = statue->getX();
        player()->setX(x - 2);
        player()->setY(statue->getY() + statue->getHeight() - 40 - 2);
        EXPECT_TRUE(stepUntil([&] { return isTrue(game("Checkpoint")); }, 50));
        EXPECT_EQ(brisane::Script::asNumber(game("Player X")), std::round(x));
        return x;
    }
    // Steps until the scene has been loaded once more (a restart) and its fade-in is over.
    bool restarted(int limit = 800)
    {
        const std::size_t before = loads.size();
        if (!stepUntil([&] { return loads.size() > before; }, limit)) return false;
        step(120);
        return true;
    }
};

struct Level {
    int scene;
    double pitX;           // a spot above a pit past the statue
    double restartOffset;  // where the restart puts the player, from the statue's x
};

const Level kLevels[] = {
    {82, 5300, -30},  // Forest 04: its own script places the player 30 left of the statue
    {15, 3600, 0},    // Forest 02: the checkpoint restore puts her on the statue
    {4, 2300, 0},     // Sea01
    {8, 1880, 0},     // Sea02: the pool of the trap
};

TEST_F(ForestSea, EachLevelIsAtLeastThreeScreensLong)
{
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.scene);
        begin(l.scene);
        EXPECT_GE(brisane::Script::getSceneWidth(), 3 * SCREEN_W);
        restart();
    }
}

TEST_F(ForestSea, APitDeathRestartsAtTheCheckpoint)
{
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.scene);
        start(l.scene);
        const double statueX = touchTheStatue();
        player()->setX(l.pitX);
        player()->setY(100);
        ASSERT_TRUE(restarted());
        EXPECT_EQ(loads.back().sceneID, l.scene);
        EXPECT_NEAR(player()->getX(), statueX + l.restartOffset, 1);
        EXPECT_TRUE(isTrue(game("Checkpoint")));
        complaintsFree();
        restart();
    }
}

TEST_F(ForestSea, TheFunaYureiCatchesThePlayerAndTheLevelRestartsAtTheCheckpoint)
{
    start(8);
    const double statueX = touchTheStatue();
    // In the ghost's lane, facing it as it sweeps right at head height.
    const auto ghost = actor(1045);
    ASSERT_TRUE(ghost);
    ghost->setX(1560);
    player()->setX(1700);
    player()->setY(152);
    ASSERT_TRUE(stepUntil([&] { return player()->getY() >= brisane::Script::getSceneHeight(); }, 300))
        << "she is dropped below the scene";
    ASSERT_TRUE(restarted());
    EXPECT_EQ(loads.back().sceneID, 8);
    EXPECT_NEAR(player()->getX(), statueX, 1);
    complaintsFree();
}

TEST_F(ForestSea, TheThornsStrikeThePlayerDownAndForest04RestartsAtTheCheckpoint)
{
    start(82);
    const double statueX = touchTheStatue();
    // The pair of thorns past the first statue, walked into.
    player()->setX(statueX + 60);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return player()->getAnimation() == "Death"; }, 200));
    release("right");
    ASSERT_TRUE(restarted());
    EXPECT_NEAR(player()->getX(), statueX - 30, 1);
    complaintsFree();
}

struct GoalRun {
    int scene;
    double x, y;       // where the run starts, in front of the goal
    const char* key;   // the reveal the goal leaves for the map
    int goal = GOAL;   // the bell, or the goal sunk in the ground that she strikes from above
    double leave = 4;  // the circle out to the map: the bell's 4 s, the exit's 2 s she walks into once struck
};

const GoalRun kGoals[] = {
    {82, 8790, 120, "Forest 03 CUT"},
    {15, 5330, 84, "Forest 02 CUT"},
    {4, 3700, 150, "Sea 01 CUT", STRUCK_GOAL, 2},
    {8, 2950, 150, "Sea 02 CUT"},
};

TEST_F(ForestSea, ARunAndJumpAtTheGoalCountsIt)
{
    for (const GoalRun& g : kGoals) {
        SCOPED_TRACE(g.scene);
        start(g.scene);
        const auto goal = first(g.goal);
        ASSERT_TRUE(goal);
        player()->setX(g.x);
        player()->setY(g.y);
        press("right");
        press("action2");
        const double beyond = goal->getX() + goal->getWidth();
        double furthest = 0;
        bool passedUncounted = false;
        for (int i = 0; i < 300 && game("Cutscene").toString() != g.key; ++i) {
            if (i % 40 == 10) press("action1");
            if (i % 40 == 30) release("action1");
            step();
            furthest = std::max(furthest, player()->getX());
            passedUncounted |= player()->getX() >= beyond && game("Cutscene").toString() != g.key;
        }
        EXPECT_EQ(game("Cutscene").toString(), g.key);
        if (g.goal == GOAL)
            EXPECT_LT(furthest, beyond) << "she got past the goal";
        else // struck, she walks off beyond it into the exit
            EXPECT_FALSE(passedUncounted) << "she got past the goal before striking it";
        // The goal, not the exit behind it, takes her to the map.
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 1000));
        EXPECT_EQ(switches[0].sceneID, 24);
        EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, g.leave);
        release("right");
        release("action2");
        restart();
    }
}

} // namespace

} // namespace game_test
