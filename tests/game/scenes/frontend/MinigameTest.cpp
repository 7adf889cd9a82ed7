// The minigame menu (64) and the coin-dodging arenas: the menu's picks, the
// ground arenas' symmetric rows (49, 50) and the sky arena's stream and its
// clean-up (51, 110). The match itself is the minigame's own behaviour and
// is not played here.

#include <set>

#include "FrontEndFixture.h"
#include "game/scenes/frontend/CoinDodgeArenas.h"

using brisane::Actor;
namespace arena = scripts::coin_dodge;

namespace game_test {

namespace {

class Minigame : public FrontEnd {
protected:
    // Enters the scene again, as a new visit.
    void revisit(int sceneID)
    {
        ASSERT_TRUE(stepUntil([this] { return !engine().isTransitioning(); }, 300));
        const size_t before = loads.size();
        brisane::Script::switchScene(sceneID);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 200));
        step();
    }
    // The blocks of the ground arenas, as (x, type) at y 160.
    std::set<std::pair<int, int>> blocks()
    {
        std::set<std::pair<int, int>> out;
        for (int type : {47, 56, 58, 62})
            for (const auto& a : ofType(type)) {
                EXPECT_EQ(int(a->getY()), 160);
                out.insert({int(a->getX()), type});
            }
        return out;
    }
    std::vector<std::shared_ptr<Actor>> obstacles()
    {
        std::vector<std::shared_ptr<Actor>> out;
        for (int type : {47, 56, 58, 62, 64, 66, 68, 70})
            for (const auto& a : ofType(type)) out.push_back(a);
        return out;
    }
};

} // namespace

TEST_F(Minigame, TheMenuPicksOneArenaPerVisitAndEachComesUp)
{
    begin(64);
    EXPECT_EQ(loops(1449), 1);
    ASSERT_FALSE(soundsOn(1).empty());
    std::set<int> seen;
    for (int visit = 0; visit < 20; ++visit) {
        const int n = sceneValue("SceneEvents_64", "_LevelNumber").toInt();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        seen.insert(n);
        revisit(64);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(Minigame, ActionOneStartsTheMatchInTheDrawnArena)
{
    start(64);
    const int n = sceneValue("SceneEvents_64", "_LevelNumber").toInt();
    tap("action1");
    tap("action1"); // again during the transition: sound again, no second switch
    ASSERT_EQ(accepted().size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 48 + n);
    EXPECT_EQ(switches[0].leave, BLINDS);
    EXPECT_EQ(switches[0].enter, BLINDS);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
    EXPECT_EQ(plays(497), 2);
    bool stopped = false;
    for (const SoundEvent& e : soundsOn(1)) stopped |= e.what == "stop" && e.soundID == 1449;
    EXPECT_TRUE(stopped);
}

TEST_F(Minigame, EnterReturnsToTheTitle)
{
    start(64);
    release("action1");
    tap("enter");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 44);
    EXPECT_EQ(switches[0].leave, FADE_OUT);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(plays(497), 1);
}

TEST_F(Minigame, TheGroundArenasBuildOneSymmetricRowOfTheFour)
{
    for (int scene : {49, 50}) {
        begin(scene);
        step();
        std::set<int> rows;
        for (int visit = 0; visit < 16; ++visit) {
            const int row = sceneValue(scene == 49 ? "SceneEvents_49" : "SceneEvents_50", "_Block1").toInt();
            ASSERT_GE(row, 1);
            ASSERT_LE(row, 4);
            rows.insert(row);
            std::set<std::pair<int, int>> expected;
            for (size_t i = 0; i < arena::BLOCK_X.size(); ++i)
                if (int type = arena::BLOCK_ROWS[size_t(row - 1)][i]) expected.insert({arena::BLOCK_X[i], type});
            const auto built = blocks();
            EXPECT_EQ(built, expected) << "scene " << scene << ", row " << row;
            EXPECT_EQ(built.size(), row == 3 ? 2u : 6u);
            for (const auto& [x, type] : built) EXPECT_TRUE(built.count({360 - x, type})) << x << " has no mirror";
            revisit(scene);
        }
        EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4})) << scene;
        TearDown();
        SetUp();
    }
}

TEST_F(Minigame, TheSkyStreamStartsAfterFiveSecondsAndSpeedsUp)
{
    for (int scene : {51, 110}) {
        begin(scene);
        step(525);
        EXPECT_TRUE(obstacles().empty()) << scene;
        EXPECT_EQ(actor(1)->getXVelocity(), 0);
        step(600 - 525);
        EXPECT_EQ(actor(1)->getXVelocity(), -5) << scene;
        EXPECT_EQ(actor(3)->getXVelocity(), -5) << scene;
        // Every 800 ms an obstacle enters at the right edge, moving left;
        // about one tick in ten sends none.
        // Counted while the match lasts: its players stand idle here, so the
        // stream soon pushes one off and the game goes back to the menu.
        step(10);
        int ticks = 0, made = 0;
        const size_t switchesBefore = switches.size();
        for (int i = 0; i < 60; ++i) {
            step(80);
            if (switches.size() > switchesBefore) break;
            ++ticks;
            for (const auto& a : obstacles())
                if (a->getX() > 380) {
                    ++made;
                    EXPECT_EQ(a->getXVelocity(), -5);
                    EXPECT_NEAR(a->getY(), 160, 0.5);
                }
        }
        ASSERT_GE(ticks, 10) << scene << ": the match ended early";
        EXPECT_GT(made, ticks * 7 / 10) << scene;
        EXPECT_LT(made, ticks) << scene << ": some ticks send nothing";
        TearDown();
        SetUp();
    }
}

TEST_F(Minigame, AnObstacleThatLeftTheSceneIsRecycledFiveSecondsLater)
{
    begin(51);
    ASSERT_TRUE(stepUntil([this] { return !obstacles().empty(); }, 700));
    auto gone = obstacles().front();
    ASSERT_TRUE(stepUntil([&] { return gone->getX() < 390; }, 100)) << "it enters the scene";
    gone->setXVelocity(0);
    gone->setX(-400);
    step(5);
    brisane::Script::disableBehaviorForScene("SceneEvents_51");
    step(480);
    EXPECT_FALSE(gone->recycled);
    step(40);
    EXPECT_TRUE(gone->recycled) << "recycled though the script was switched off";
}

} // namespace game_test
