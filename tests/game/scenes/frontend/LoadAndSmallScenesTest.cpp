// The load screen (86), the sound test (73), the glitch screen (96), the
// undecided scene (13), the result screen (112), the reward card (114) and
// the opening's stand-in (85).

#include "FrontEndFixture.h"

#include <gmock/gmock.h>

#include "../../Complaints.h"

using brisane::Actor;

namespace game_test {

namespace {

using LoadScreen = FrontEnd;
using SoundTestScreen = FrontEnd;
using GlitchScreen = FrontEnd;
using Undecided = FrontEnd;
using ResultScreen = FrontEnd;
using RewardCard = FrontEnd;

// A progress state in which the values a new game resets all differ from their reset values, so a
// field that was missed shows up. "Coin" and "Autorun" are in it for the opposite reason: they
// must survive the reset.
const std::map<std::string, fw::Dynamic> kOldGame = {
    {"Game List", fw::Dynamic(texts({"Neko01", "Field 01 Beat"}))},
    {"Item List", fw::Dynamic(texts({"Lantern"}))},
    {"Tapes Played", fw::Dynamic(texts({"Tape03"}))},
    {"Level Specific List", fw::Dynamic(texts({"Door Open"}))},
    {"Previous Scene", "Garden"},
    {"Previous Level", "Field 01"},
    {"Total Coin", 77},
    {"Total Neko", 1},
    {"Total Tapes", 1},
    {"Total Bones", 2},
    {"Coins Spent", 5},
    {"Saved Coins", 6},
    {"Cutscene", "Path 02"},
    {"Exit Count", 3},
    {"Checkpoint", true},
    {"Player X", 300},
    {"Coin", 9},
    {"Autorun", true},
};

} // namespace

TEST_F(LoadScreen, DrawsTheWarningAndBothAnswersCentred)
{
    start(86);
    std::map<std::string, std::pair<double, double>> at;
    // Keyed by text, so the order of drawing does not matter and a text drawn twice counts once,
    // with its last position.
    for (const DrawnString& s : drawnNext(2348)) at[s.text] = {s.x, s.y};
    const struct {
        const char* text;
        double centre, y;
    } lines[] = {{"starting a new game will erase all previous gameplay data.", 200, 60},
                 {"do you still want to proceed?", 200, 80},
                 {"(yes)", 300, 116},
                 {"(no)", 100, 116}};
    // The count is checked before the lookups because at[...] inserts a missing text at (0, 0),
    // which would make the map grow and hide what was not drawn.
    ASSERT_EQ(at.size(), 4u);
    for (const auto& l : lines) {
        EXPECT_DOUBLE_EQ(at[l.text].first, centred(2348, l.text, l.centre)) << l.text;
        EXPECT_EQ(at[l.text].second, l.y) << l.text;
    }
}

TEST_F(LoadScreen, TheCursorHasTwoPlacesAndNoReturnsToTheTitle)
{
    start(86, kOldGame);
    // The cursor already stands on "(no)", so this press must neither move it nor make a sound.
    // The two places are 80 and 280, each 20 pixels left of the centre of its answer (100 and
    // 300).
    tap("left");
    EXPECT_EQ(int(actor(1)->getX()), 80);
    EXPECT_EQ(plays(858) + plays(859), 0);
    tap("right");
    EXPECT_EQ(int(actor(1)->getX()), 280);
    EXPECT_EQ(plays(859), 1);
    // A press against the right end leaves the count of sound 859 at one: the sound belongs to a
    // move, not to the key.
    tap("right");
    EXPECT_EQ(plays(859), 1);
    tap("left");
    EXPECT_EQ(int(actor(1)->getX()), 80);
    EXPECT_EQ(plays(858), 1);
    tap("action1");
    // A fatal check, since switches[0] below must exist.
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 44);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 2);
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(list("Game List").size(), 2u) << "no keeps the progress";
}

TEST_F(LoadScreen, YesStartsANewGameFromACleanProgressState)
{
    start(86, kOldGame);
    // A second handle on the same array. If the reset put a new list in the attribute instead of
    // emptying this one, the handle would still hold the two old entries.
    const fw::Dynamic heldList = game("Game List");
    tap("right");
    tap("action1");
    // The four lists are looked up again by name, which covers the attributes themselves; the held
    // handle covers other holders of the same array.
    for (const char* l : {"Game List", "Item List", "Tapes Played", "Level Specific List"})
        EXPECT_TRUE(list(l).empty()) << l;
    EXPECT_TRUE(heldList.asArray()->empty()) << "emptied in place";
    // The reset values are not uniform: the scene and level names become the text "None", the
    // cutscene becomes "Blank", and the numbers become 0.
    EXPECT_EQ(game("Previous Scene").toString(), "None");
    EXPECT_EQ(game("Previous Level").toString(), "None");
    for (const char* n : {"Total Coin", "Total Neko", "Total Tapes", "Total Bones", "Coins Spent", "Saved Coins",
                          "Exit Count", "Player X"})
        EXPECT_EQ(game(n).toFloat(), 0) << n;
    EXPECT_EQ(game("Cutscene").toString(), "Blank");
    EXPECT_FALSE(game("Checkpoint").asBool());
    EXPECT_EQ(game("Coin").toFloat(), 9) << "the settings and the coins in hand stay";
    EXPECT_TRUE(game("Autorun").asBool());
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 85);
    EXPECT_EQ(switches[0].leaveSeconds, 3);
    EXPECT_EQ(switches[0].enterSeconds, 5);
    EXPECT_EQ(plays(857), 1);
    EXPECT_TRUE(saves.empty()) << "the save keeps the old game until the next save";
    // A second answer during the fade-out changes nothing.
    tap("action1");
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_EQ(plays(857), 1);
}

TEST_F(SoundTestScreen, TheSelectorStepsBetweenItsThirtyTwoStops)
{
    // The coins are set to 12 so that the zero below proves that entering the scene clears them.
    start(73, {{"Coin", 12}});
    EXPECT_EQ(game("Coin").toFloat(), 0);
    auto selector = actor(10);
    // The first press moves the selector off its starting stop to the leftmost one; the second is
    // refused. That is why sound 858 is expected once after two presses.
    tap("left");
    EXPECT_EQ(int(selector->getX()), 140);
    tap("left");
    EXPECT_EQ(int(selector->getX()), 140);
    // The count starts at one for the stop at x 140. The way to 2000 is 1860 pixels, which 31
    // presses cover at 60 pixels each, giving 32 stops. The limit of 40 ends the loop if the
    // selector gets stuck.
    int stops = 1;
    while (int(selector->getX()) < 2000 && stops < 40) {
        tap("right");
        ++stops;
    }
    EXPECT_EQ(stops, 32);
    tap("right");
    EXPECT_EQ(int(selector->getX()), 2000);
    // There were 32 presses to the right, but the last one came at the end stop and stays silent.
    EXPECT_EQ(plays(859), 31);
    EXPECT_EQ(plays(858), 1);
    tap("enter");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 75);
    EXPECT_EQ(switches[0].leave, CIRCLE);
    EXPECT_EQ(switches[0].leaveSeconds, 1);
    EXPECT_EQ(switches[0].enterSeconds, 1);
}

// The selector is the tape player's cursor: the tape 10 pixels right of it
// answers "action1".
TEST_F(SoundTestScreen, HoldsTheTapesOpensACollectedOneOnceAndPlaysIt)
{
    // Tapes 00 and 02 are collected and 01 is not, so neighbouring tapes must come up in different
    // states. The empty list of played tapes makes the first press open a tape instead of playing
    // it.
    start(73, {{"Game List", fw::Dynamic(texts({"Tape00", "Tape02"}))}, {"Tapes Played", fw::Dynamic(texts({}))}});
    const auto selector = actor(10);
    const auto first = actor(100), second = actor(101), third = actor(102);
    EXPECT_EQ(selector->typeID, 526);
    // The 29 tapes stand 60 pixels apart, the same distance as the selector's stops: the first at
    // 210, the last at 210 + 60 * 28 = 1890.
    for (int i = 0; i < 29; ++i) {
        const auto tape = actor(100 + i);
        ASSERT_TRUE(tape) << i;
        EXPECT_EQ(tape->typeID, 1636);
        EXPECT_EQ(tape->getX(), 210 + 60 * i);
    }
    EXPECT_EQ(first->getAnimation(), "Open");
    EXPECT_EQ(second->getAnimation(), "Locked");
    EXPECT_EQ(third->getAnimation(), "Open");

    // The first press on a collected tape opens it and pauses the engine for the length of the
    // opening.
    tap("action1");
    EXPECT_EQ(first->getAnimation(), "Opening");
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(plays(495), 1);
    // The pause must end by itself within 300 steps, three seconds; no key is pressed to help it.
    ASSERT_TRUE(stepUntil([&] { return !engine().isPaused(); }, 300));
    EXPECT_EQ(first->getAnimation(), "Unlocked");
    // The tape is recorded by its sound and title, joined by a comma, and not by its name in the
    // game list.
    EXPECT_EQ(list("Tapes Played"), std::vector<std::string>{"137,Title Music"});
    tap("action1");
    EXPECT_EQ(first->getAnimation(), "Playing");
    EXPECT_EQ(loops(137), 1);
    // The playing tape is looked at one step after the press. From then on its position is in
    // screen coordinates, so 180 replaces the 210 it had in the scene.
    step();
    EXPECT_TRUE(first->isAnchoredToScreen());
    EXPECT_EQ(first->getX(), 180);
    EXPECT_EQ(first->getY(), 110);

    tap("right"); // a tape not collected yet
    tap("action1");
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(second->getAnimation(), "Locked");
    EXPECT_EQ(first->getAnimation(), "Playing") << "the track plays on";
}

TEST_F(GlitchScreen, TakesTheCatsFillsTheChannelsThenSavesAndQuits)
{
    // Two cats are mixed with a beaten field and a tape, to show that the cats alone are taken.
    // The others keep their order and the marker goes to the end of the list.
    begin(96, {{"Game List", fw::Dynamic(texts({"Neko01", "Field 01 Beat", "Neko60", "Tape02"}))},
               {"Total Neko", 2}});
    EXPECT_EQ(list("Game List"), (std::vector<std::string>{"Field 01 Beat", "Tape02", "Cats Stolen"}));
    EXPECT_EQ(game("Total Neko").toFloat(), 0);
    // Taken straight after the scene begins, as the start of the ten seconds measured below.
    const int at = now();
    // One more loop of sound 2416 starts about every 30 steps: one after 31 steps, two after 61.
    step(31);
    EXPECT_EQ(loops(2416), 1);
    step(30);
    EXPECT_EQ(loops(2416), 2);
    EXPECT_TRUE(saves.empty());
    ASSERT_TRUE(stepUntil([this] { return !saves.empty(); }, 1100));
    // A step is 10 ms, so 1000 steps are ten seconds, with 0.3 seconds of tolerance either way.
    EXPECT_NEAR(now() - at, 1000, 30);
    EXPECT_EQ(saves[0].file, "mySave.sol");
}

TEST_F(Undecided, ItsActorKeepsRunningOffScreen)
{
    start(13);
    auto runner = actor(1);
    ASSERT_TRUE(runner->alwaysSimulates());
    // The actor is pushed by hand, so the test depends on the off-screen setting and not on the
    // scene's own movement.
    runner->setXVelocity(30);
    ASSERT_TRUE(stepUntil([&] { return runner->getX() > 1200; }, 3000));
    const double x = runner->getX();
    step(20);
    EXPECT_GT(runner->getX(), x) << "still moving far beyond the screen";
}

TEST_F(ResultScreen, RevealsOneLineASecondCentredAndReturnsToTheTitle)
{
    // The coin line adds what is held and what was spent, 50 + 30 = 80; the other three lines show
    // a total against its maximum.
    begin(112, {{"Total Neko", 9}, {"Total Tapes", 29}, {"Total Bones", 0}, {"Total Coin", 50}, {"Coins Spent", 30}});
    // Just short of the first line at step 500, to show that nothing is drawn early.
    step(480);
    EXPECT_TRUE(drawnAfter(1659, 0).empty());
    const std::vector<std::pair<std::string, double>> lines = {
        {"(total_#_9/60)", 60}, {"(total_~x00a5_29/29)", 90}, {"(total_&_0/5)", 120}, {"(total_@_80)", 150}};
    for (size_t n = 1; n <= lines.size(); ++n) {
        // Looking at the last few steps alone gives what is on the screen now. The lines stay once
        // shown, so the count rises from 1 to 4.
        ASSERT_TRUE(stepUntil([&] { return drawnAfter(1659, now() - 3).size() == n; }, 150)) << n;
        EXPECT_NEAR(now(), 500 + 100 * int(n - 1), 4);
        const auto shown = drawnAfter(1659, now() - 3);
        // The newest line is drawn last, so back() is the one that has just appeared.
        EXPECT_EQ(shown.back().text, lines[n - 1].first);
        EXPECT_DOUBLE_EQ(shown.back().x, centred(1659, lines[n - 1].first, 200));
        EXPECT_EQ(shown.back().y, lines[n - 1].second);
    }
    EXPECT_TRUE(switches.empty());
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 600));
    EXPECT_NEAR(now(), 1400, 6); // each timer fires on the step its time runs out
    EXPECT_EQ(switches[0].sceneID, 44);
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enterSeconds, 2);
}

TEST_F(ResultScreen, TheBirdsLeaveOnlyAtTheLanternsFrameTwenty)
{
    start(112);
    auto lantern = actor(1);
    // Any frame but the twentieth will do here: the three birds must still be there after two
    // steps.
    lantern->setCurrentFrame(3);
    step(2);
    ASSERT_EQ(liveOfType(2371), 3);
    lantern->setCurrentFrame(20);
    step();
    EXPECT_EQ(liveOfType(2371), 0);
}

TEST_F(RewardCard, PlaysTheJingleShowsTheLineAndGoesOnAfterFiveSeconds)
{
    begin(114);
    EXPECT_EQ(plays(489), 1);
    const std::string line = "#  received the neko miko kimono!!  #";
    const auto shown = drawnNext(2101);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, line);
    // The expected x uses the width of the text in font 1650, while the line is drawn with font
    // 2101. A change to either font has to keep this in mind.
    EXPECT_DOUBLE_EQ(shown[0].x, centred(1650, line, 200));
    EXPECT_EQ(shown[0].y, 140);
    // The press must not cut the card short: the switch still comes at step 500.
    tap("action1");
    ASSERT_TRUE(stepUntil([this] { return !switches.empty(); }, 600));
    EXPECT_NEAR(now(), 500, 3);
    EXPECT_EQ(switches[0].sceneID, 115);
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enterSeconds, 2);
}

} // namespace game_test

namespace game_test {

using FrontEndScenes = FrontEnd;

TEST_F(FrontEndScenes, EachLoadsWithoutAComplaint)
{
    for (int scene : {18, 44, 86, 73, 96, 13, 64, 112, 114, 85, 49, 50, 51, 110}) {
        begin(scene);
        step(5);
        EXPECT_THAT(complaints(traces), testing::IsEmpty()) << "scene " << scene;
        // One test runs all the scenes, so the fixture is rebuilt by hand to give each a fresh
        // engine. The last SetUp is matched by the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
        // Cleared after the rebuild, so that messages from taking down one scene are not charged
        // to the next.
        traces.clear();
    }
}

} // namespace game_test
