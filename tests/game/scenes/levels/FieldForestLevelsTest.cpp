// Field 01, Field 02 and Forest 01 played in the harness where their replays
// cannot show it: once the checkpoint statue is touched, a fall into a pit,
// a hazard's touch and a creature's push into the spikes each restart the
// level at the statue; the goal gate fills its passage, so a run and a jump
// at it still ring it before anything else ends the level; the secret gates
// record their own reveals; and every one of these levels (and the secret
// room) has its pause menu.

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "LevelFixture.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int STATUE = 3304, GOAL_GATE = 6700, PAUSE_TITLE = 791, PAUSE_CURSOR = 799, MAP = 24;

struct Level {
    int scene;
    const char* flag;   // "<flag> Beat", "<flag> CUT"
    double ground;      // the player's y standing on the main ground
    double pitX;        // over a pit beyond the statue
    double hazardX;     // left of spikes or thorns beyond the statue, walking right into them
    double runFromX;    // a run's start before the goal passage
};

const Level kLevels[] = {
    {1, "Field 01", 120, 2500, 1900, 2860},
    {12, "Field 02", 248, 3920, 4620, 6192},
    {9, "Forest 01", 184, 2940, 2740, 3300},
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.flag; }

class FieldForestLevel : public LevelFixture, public testing::WithParamInterface<Level> {
protected:
    std::shared_ptr<Actor> ofType(int type, const char* achievement = nullptr)
    {
        for (const auto& a : engine().allActors.values())
            if (a && a->isAlive() && a->typeID == type &&
                (!achievement || attribute(a, "Goal Hit", "Achievement").toString() == achievement))
                return a;
        return nullptr;
    }
    void put(const std::shared_ptr<Actor>& a, double x, double y)
    {
        a->setX(x);
        a->setY(y);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    // Touches the statue; gives the statue.
    std::shared_ptr<Actor> reachTheCheckpoint()
    {
        const auto statue = ofType(STATUE);
        if (!statue) return nullptr;
        put(player(), statue->getX(), statue->getY() + statue->getHeight() - player()->getHeight());
        if (!stepUntil([&] { return isTrue(game("Checkpoint")); }, 30)) return nullptr;
        return statue;
    }
    // After a death: the scene reloads and the player stands at the statue.
    void expectARestartAt(const std::shared_ptr<Actor>& statue, const char* how)
    {
        const double x = statue->getX(), y = statue->getY();
        const size_t before = loads.size();
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 1500)) << how << ": no restart";
        EXPECT_EQ(loads.back().sceneID, GetParam().scene);
        ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 200));
        EXPECT_NEAR(player()->getX(), x, 1) << how;
        EXPECT_NEAR(player()->getY(), y + 20, 8) << how;
        EXPECT_TRUE(isTrue(game("Checkpoint")));
    }
};

} // namespace

TEST_P(FieldForestLevel, AFallIntoAPitRestartsAtTheCheckpoint)
{
    const Level l = GetParam();
    start(l.scene);
    const auto statue = reachTheCheckpoint();
    ASSERT_TRUE(statue) << "no checkpoint reached";
    put(player(), l.pitX, 0);
    expectARestartAt(statue, "the pit");
    complaintsFree();
}

TEST_P(FieldForestLevel, TouchingTheSpikesOrThornsRestartsAtTheCheckpoint)
{
    const Level l = GetParam();
    start(l.scene);
    const auto statue = reachTheCheckpoint();
    ASSERT_TRUE(statue);
    put(player(), l.hazardX, l.ground);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return player()->getAnimation() == "Death"; }, 200)) << "the hazard did not kill";
    release("right");
    expectARestartAt(statue, "the hazard");
    complaintsFree();
}

TEST_P(FieldForestLevel, ARunAndAJumpAtTheGoalStillRingIt)
{
    const Level l = GetParam();
    start(l.scene);
    ASSERT_TRUE(ofType(GOAL_GATE, (std::string(l.flag) + " Beat").c_str()));
    put(player(), l.runFromX, l.ground - 40);
    ASSERT_TRUE(stepUntil([&] { return isTrue(value(player(), "On Ground?")); }, 100))
        << "not down at " << player()->getX() << "," << player()->getY();
    press("right");
    press("action2");
    pressAt(now() + 12, "action1");
    releaseAt(now() + 32, "action1");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 1500))
        << "the level never ended; the player at " << player()->getX() << "," << player()->getY() << " "
        << player()->getAnimation();

    // The first way out is the goal's (its 4 s circle), with the reveal key set: not the exit behind it.
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 4);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_EQ(game("Cutscene").toString(), std::string(l.flag) + " CUT");
    EXPECT_FALSE(saves.empty());
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldForestLevel, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Level>& info) {
                             std::string n = info.param.flag;
                             n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
                             return n;
                         });

// Field 01's Hitotsume-kozo walks into a player standing between it and the
// spikes and pushes her onto them: a creature's death, and the same restart.
TEST_F(FieldForestLevel, TheHitotsumeKozoPushesHerOntoTheSpikesAndSheRestartsAtTheCheckpoint)
{
    start(1);
    const auto statue = reachTheCheckpoint();
    ASSERT_TRUE(statue);
    put(player(), 2054, 120); // just right of the spikes, in the creature's way
    ASSERT_TRUE(stepUntil([&] { return player()->getAnimation() == "Death"; }, 1200)) << "never pushed onto them";
    const double x = statue->getX();
    const size_t before = loads.size();
    ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 1500));
    ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 200));
    EXPECT_NEAR(player()->getX(), x, 1);
    complaintsFree();
}

struct Secret {
    int scene;
    const char* achievement;
};

class FieldForestSecret : public FieldForestLevel {};

TEST_F(FieldForestSecret, TheSecretGatesRecordTheirOwnReveals)
{
    for (const Secret& s : {Secret{12, "Field 02 SECRET"}, Secret{9, "Forest 01 SECRET"}}) {
        SCOPED_TRACE(s.achievement);
        start(s.scene);
        const auto gate = ofType(GOAL_GATE, s.achievement);
        ASSERT_TRUE(gate);
        put(player(), gate->getX(), gate->getY() + gate->getHeight() - player()->getHeight() - 2);
        ASSERT_TRUE(stepUntil([&] { return !saves.empty(); }, 60));
        EXPECT_EQ(game("Cutscene").toString(), std::string(s.achievement) + " CUT");
        EXPECT_FALSE(isTrue(game("Checkpoint")));
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 600));
        EXPECT_EQ(switches[0].sceneID, MAP);
        complaintsFree();
        restart();
    }
}

// Enter opens the menu over each level (its title and cursor), two rows down
// and the choice quits to the map.
TEST_F(FieldForestSecret, EveryLevelHasItsPauseMenu)
{
    for (int scene : {1, 109, 12, 9}) {
        SCOPED_TRACE(scene);
        start(scene);
        press("enter");
        step(2);
        release("enter");
        EXPECT_TRUE(paused());
        EXPECT_EQ(liveOfType(PAUSE_TITLE), 1);
        EXPECT_EQ(liveOfType(PAUSE_CURSOR), 1);
        for (int i = 0; i < 2; ++i) {
            press("down");
            step(2);
            release("down");
            step(2);
        }
        press("action1");
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 30)) << "quit did not leave";
        EXPECT_EQ(switches[0].sceneID, MAP);
        complaintsFree();
        restart();
    }
}

} // namespace game_test
