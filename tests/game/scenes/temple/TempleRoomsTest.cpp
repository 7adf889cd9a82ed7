// The temple's challenge rooms played in the harness: the room frame on
// Temple Room 01 (goal, celebration, flag record, save and return; the
// freed yokai and its banner; the exit), what each room sets up at its
// start, and the rooms that do more: 05 (the walk-out), 07 (the coin
// shower), 08 (movers, pursuer, coins) and 10 (the golden cat or the
// hallway). Every temple scene loads and runs without a complaint.

#include <gmock/gmock.h>

#include "TempleScenes.h"

#include "engine/graphics/SheetAnimation.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "../../Complaints.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

class TempleLoad : public TempleScene, public ::testing::WithParamInterface<int> {};

TEST_P(TempleLoad, RunsThreeHundredFramesWithoutAComplaint)
{
    // Each scene's script is registered under its number, for example "scripts.SceneEvents_47" for
    // the hallway. Asking for it first tells a script that was never registered from one that
    // fails while running.
    EXPECT_TRUE(fw::Registry::get().find("scripts.SceneEvents_" + std::to_string(GetParam())));
    start(GetParam(), {{"Game List", texts({})}});
    step(300);
    EXPECT_THAT(complaints(traces), testing::IsEmpty());
    // The last load must still be this scene, so it has not wandered off to another one with no
    // key pressed.
    EXPECT_EQ(loads.back().sceneID, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Temple, TempleLoad,
                         ::testing::Values(47, 78, 66, 67, 68, 69, 103, 14, 70, 104, 90, 91, 81, 113, 115));

// Each room at its start: "Coin" 0, the music looping on channel 1, its
// yokai facing as the room wants, parked once the room's flag is recorded.
struct RoomStart {
    // A yokai of 0 means the room has none to check; the test then ends after the coins and the
    // music.
    int scene, yokai;
    const char* animation; // the yokai's at the start
    const char* flag;
};

class TempleRoomStart : public TempleScene, public ::testing::WithParamInterface<RoomStart> {};

TEST_P(TempleRoomStart, ClearsCoinsLoopsMusicAndPlacesTheYokai)
{
    const RoomStart r = GetParam();
    // A count of 9 left over from elsewhere shows that the room clears it, as 0 would pass without
    // any clearing.
    start(r.scene, {{"Coin", 9}, {"Game List", texts({})}});
    EXPECT_EQ(game("Coin").toFloat(), 0);
    if (r.scene == 81)
        EXPECT_EQ(plays(MUSIC), 1) << "the last room plays its music once";
    else
        EXPECT_TRUE(loopsOn(1, MUSIC));
    if (!r.yokai) return;
    EXPECT_EQ(actor(r.yokai)->getAnimation(), r.animation);
    // Tells a yokai standing in the room from a parked one, which is moved to x 6000.
    EXPECT_LT(actor(r.yokai)->getX(), 1000);

    engine().setGameAttribute("Game List", texts({r.flag}));
    // The same room is entered again with its flag in the list: the yokai is parked, yet still
    // gets its starting animation.
    go(r.scene);
    EXPECT_EQ(actor(r.yokai)->getX(), 6000);
    EXPECT_EQ(actor(r.yokai)->getAnimation(), r.animation);
}

// Scenes 103 and 14 are both room 05 and share one flag, so winning either parks the yokai in
// both.
INSTANTIATE_TEST_SUITE_P(Temple, TempleRoomStart,
                         ::testing::Values(RoomStart{66, 154, "Idle Right", "Temple 01 BEAT"},
                                           RoomStart{67, 281, "Left", "Temple 02 BEAT"},
                                           RoomStart{68, 382, "Left", "Temple 03 BEAT"},
                                           RoomStart{69, 466, "Idle Right", "Temple 04 BEAT"},
                                           RoomStart{103, 425, "Idle Right", "Temple 05 BEAT"},
                                           RoomStart{14, 774, "Idle Right", "Temple 05 BEAT"},
                                           RoomStart{70, 580, "Idle Right", "Temple 06 BEAT"},
                                           RoomStart{104, 190, "Idle Right", "Temple 07 BEAT"},
                                           RoomStart{90, 772, "Left", "Temple 08 BEAT"},
                                           RoomStart{91, 0, "", ""}, RoomStart{81, 0, "", ""}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

// The IDs are room 01's. Other rooms number their actors differently, so their tests pass their
// own, such as player 1 in rooms 05 and 10.
class TempleRoom : public TempleScene {
protected:
    static constexpr int ROOM_01 = 66, PLAYER = 27, GOAL = 144, YOKAI = 154, EXIT = 1;
    std::shared_ptr<Actor> hero() { return actor(PLAYER); }
    // Places the player's x at the actor's x plus dx, measured between their x positions and not
    // their centres. Her speed is cleared so that she stays on the tested pixel, and the one step
    // lets the scene react to it.
    void standAt(int id, double dx = 0, int playerID = PLAYER)
    {
        actor(playerID)->setX(actor(id)->getX() + dx);
        actor(playerID)->setXVelocity(0);
        step();
    }
    // Counts only the starts of the fanfare on channel 1, so a goal that fires again at each step
    // shows up as a number above 1.
    int fanfares() const
    {
        int n = 0;
        for (const SoundEvent& e : soundsOn(1)) n += e.what == "play" && e.soundID == FANFARE;
        return n;
    }
};

} // namespace

TEST_F(TempleRoom, TheGoalEndsTheLevelOnceAndReturnsAfterTheRecordAndTheSave)
{
    start(ROOM_01, {{"Game List", texts({})}});
    // The goal is a line, not a touch: at one pixel less than its x nothing happens, and at its x
    // or anywhere beyond it the level ends.
    standAt(GOAL, -1);
    EXPECT_EQ(fanfares(), 0) << "one pixel short of the goal";

    standAt(GOAL);
    // Kept to measure the delay: the record must come 400 steps later, which at 10 ms a step makes
    // the 4000 ms.
    const int ended = now();
    EXPECT_EQ(fanfares(), 1);
    EXPECT_EQ(soundsOn(1).back().soundID, FANFARE) << "the fanfare replaces the music";
    EXPECT_TRUE(field("Temple Room 01 Events", "_LevelOver").asBool());
    // With these behaviors off she can neither move nor have her pose replaced, and with "Pause"
    // off the player cannot stop the countdown to the return.
    for (const char* b : {"Animation Manager", "Camera Follow Player", "Walking", "Jumping", "Ducking", "Dust"})
        EXPECT_FALSE(hero()->isBehaviorEnabled(b)) << b;
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    EXPECT_EQ(hero()->getAnimation(), "Celebrate Right");
    ASSERT_TRUE(hero()->currAnimation);
    // This frame is held for 5000, longer than the 4000 ms until the room is left, so the
    // celebration does not start over before then.
    EXPECT_EQ(hero()->currAnimation->getFrameDurations().at(17), 5000);

    // Staying past the goal: one fanfare, one record, one save.
    ASSERT_TRUE(stepUntil([&] { return count("Temple 01 BEAT") > 0; }, 500));
    EXPECT_EQ(now() - ended, 400) << "4000 ms after the goal";
    EXPECT_EQ(fanfares(), 1);
    EXPECT_EQ(count("Temple 01 BEAT"), 1);
    EXPECT_EQ(saved(), 1);
    expectSwitch(HALLWAY, "Circle", 1, 1);
    // She still stands past the goal after the switch; a further 50 steps must not bring a second
    // save.
    step(50);
    EXPECT_EQ(saved(), 1);
}

TEST_F(TempleRoom, AReplayedRoomKeepsOneCopyOfItsFlag)
{
    start(ROOM_01, {{"Game List", texts({"Temple 01 BEAT"})}});
    // 30 pixels past the goal's x counts as reaching it too. The flag is already there, so the
    // list stays as it is, but the win is saved all the same.
    standAt(GOAL, 30);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 500));
    EXPECT_EQ(count("Temple 01 BEAT"), 1);
    EXPECT_EQ(saved(), 1);
}

TEST_F(TempleRoom, TheYokaiIsFreedFiftyPixelsOnAndItsBannerStays)
{
    start(ROOM_01, {{"Game List", texts({})}});
    const std::string banner = "(zashiki_warashi_unlocked!)";
    // 49 and 50 lie on either side of the limit: the yokai is freed once the player's x is at
    // least 50 beyond its own.
    standAt(YOKAI, 49);
    EXPECT_FALSE(drawn(banner));
    EXPECT_EQ(actor(YOKAI)->getXVelocity(), 0);

    standAt(YOKAI, 50);
    EXPECT_EQ(actor(YOKAI)->getAnimation(), "Walk Right");
    EXPECT_EQ(actor(YOKAI)->getXVelocity(), 10);
    const DrawnString* s = drawn(banner);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fontID, BANNER_FONT);
    // Centred on the screen, so the banner's place does not depend on the yokai or the camera.
    EXPECT_DOUBLE_EQ(s->x, Script::getScreenWidth() / 2.0 - width(BANNER_FONT, banner) / 2);
    EXPECT_EQ(s->y, 180);

    hero()->setX(120);
    step(5);
    EXPECT_TRUE(drawn(banner)) << "the banner stays for the rest of the scene";
}

TEST_F(TempleRoom, TheExitLeavesForTheHallwayRecordingNothing)
{
    start(ROOM_01, {{"Game List", texts({})}});
    // Another actor in the exit region must not trigger it; the same region then works for the
    // player, which shows that the exit itself is live.
    enter(YOKAI, EXIT);
    EXPECT_TRUE(switches.empty()) << "not a player";
    enter(PLAYER, EXIT);
    EXPECT_TRUE(paused());
    EXPECT_GT(fadesOut(), 0);
    expectSwitch(HALLWAY, "Circle", 2, 2);
    // Runs on well past the switch, so a record or save made late would be caught as well.
    step(100);
    EXPECT_EQ(saved(), 0);
    EXPECT_TRUE(list("Game List").empty());
}

TEST_F(TempleRoom, Room05WalksOutAndItsBeatRegionRecordsOnce)
{
    start(14, {{"Game List", texts({"Temple 05 BEAT"})}});
    standAt(685, 0, 1);
    const auto p = actor(1);
    EXPECT_EQ(p->getAnimation(), "Walk Right");
    EXPECT_GT(p->getXVelocity(), 0) << "set to 10 at every step, as the slowdown takes some off";
    // Room 01's goal turns this behavior off to hold a pose. Here she keeps walking, so it stays
    // on while the behaviors that take her controls and the camera are turned off.
    EXPECT_TRUE(p->isBehaviorEnabled("Animation Manager"));
    for (const char* b : {"Camera Follow Player", "Walking", "Jumping", "Ducking", "Dust"})
        EXPECT_FALSE(p->isBehaviorEnabled(b)) << b;
    EXPECT_EQ(fanfares(), 0);
    EXPECT_EQ(soundsOn(1).back().soundID, MUSIC) << "the music plays on";

    // No key is held: the speed set by the room alone must carry her from the goal into the region
    // that records the win.
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 300)) << "walks into the beat region";
    EXPECT_TRUE(paused());
    EXPECT_EQ(count("Temple 05 BEAT"), 1) << "a second win adds no second copy";
    EXPECT_EQ(saved(), 1);
    expectSwitch(HALLWAY, "Circle", 2, 2);
}

TEST_F(TempleRoom, Room07SetsItsCoinsFallingOnce)
{
    start(104, {{"Game List", texts({})}});
    const auto coins = liveOfType(1325);
    // Two are needed because one is removed below and at least one has to be left to fall.
    ASSERT_GE(coins.size(), 2u);
    for (const auto& c : coins) EXPECT_EQ(c->getYVelocity(), 0);
    // A coin that is gone before the shower starts must not keep the others from falling.
    Script::recycleActor(coins[0]);
    enter(24, 1);
    EXPECT_TRUE(field("Temple Room 07 Events", "_CoinsStarted").asBool());
    for (const auto& c : liveOfType(1325)) EXPECT_EQ(c->getYVelocity(), 6);
    EXPECT_EQ(actor(216)->getYVelocity(), 6);
    // Stopped by hand to make a second start visible: if the region set the coins falling again,
    // this speed would be back at 6.
    actor(216)->setYVelocity(0);
    enter(24, 1);
    EXPECT_EQ(actor(216)->getYVelocity(), 0) << "the shower starts once";
}

TEST_F(TempleRoom, Room08ShuttlesItsMovers)
{
    start(90, {{"Game List", texts({})}});
    // Each mover starts one pixel below its lower limit: caught and held there.
    const auto m551 = actor(551), m649 = actor(649), m652 = actor(652);
    // One pixel below the limit of 220, the mover is put back on it and stopped, so it waits at
    // the bottom before its first rise.
    EXPECT_EQ(m551->getY(), 220);
    EXPECT_EQ(m551->getYVelocity(), 0);
    ASSERT_TRUE(stepUntil([&] { return m652->getYVelocity() != 0; }, 100));
    // Up is negative: -10 moves the mover towards smaller y.
    EXPECT_EQ(m652->getYVelocity(), -10) << "500 ms at the bottom, then up at 10";
    ASSERT_TRUE(stepUntil([&] { return m551->getYVelocity() != 0; }, 300));
    EXPECT_EQ(m551->getYVelocity(), -20);
    EXPECT_NEAR(m649->getY(), 300, 1) << "649 rises from 40 pixels higher";
    EXPECT_EQ(m649->getYVelocity(), -10);
    // Up to its top limit, held, then down at 50.
    ASSERT_TRUE(stepUntil([&] { return m551->getY() == 100 && m551->getYVelocity() == 0; }, 2000));
    ASSERT_TRUE(stepUntil([&] { return m551->getYVelocity() != 0; }, 300));
    EXPECT_EQ(m551->getYVelocity(), 50);
}

TEST_F(TempleRoom, Room08WakesItsPursuerOnce)
{
    start(90, {{"Game List", texts({})}});
    enter(27, 1);
    const auto pursuer = actor(646);
    EXPECT_EQ(pursuer->getY(), 140);
    EXPECT_EQ(pursuer->getAnimation(), "Right");
    EXPECT_EQ(pursuer->getXVelocity(), 4);
    EXPECT_TRUE(loopsOn(1, 966));
    // Forgets the first start of the pursuer's music, so that finding it again could only mean a
    // second waking.
    sounds.clear();
    // She is moved away for a step first, so that going back into the region counts as a new
    // entry.
    actor(27)->setX(200);
    step();
    enter(27, 1);
    EXPECT_FALSE(loopsOn(1, 966)) << "not woken again";
}

// Each coin raised "Total Coin" as it was picked up: leaving or winning
// clears the level's count without adding it a second time.
TEST_F(TempleRoom, Room08ClearsTheCoinCountWithoutCountingItTwice)
{
    start(90, {{"Game List", texts({})}});
    // Set after the start, because the room clears "Coin" when it begins. The total of 27 already
    // includes these 7, so adding them again on the way out would give 34.
    engine().setGameAttribute("Coin", 7);
    engine().setGameAttribute("Total Coin", 27);
    enter(27, 2);
    EXPECT_TRUE(paused());
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_EQ(game("Total Coin").toFloat(), 27);
    EXPECT_EQ(saved(), 1);
    expectSwitch(HALLWAY, "Circle", 2, 2);
    EXPECT_TRUE(list("Game List").empty());
}

TEST_F(TempleRoom, Room08WinSilencesThePursuerAndClearsTheCoinCount)
{
    start(90, {{"Game List", texts({})}, {"Total Coin", 27}});
    enter(27, 1); // the pursuer's music, which the win silences
    // Again set once the room is running, as its start would clear the count.
    engine().setGameAttribute("Coin", 7);
    standAt(696);
    bool stopped = false;
    // Looks for the stop anywhere on the channel; the check that follows needs the fanfare to be
    // the last event there, so the pursuer's music cannot have started again after it.
    for (const SoundEvent& e : soundsOn(1)) stopped = stopped || (e.what == "stop" && e.soundID == 966);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(soundsOn(1).back().soundID, FANFARE);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 500));
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_EQ(game("Total Coin").toFloat(), 27);
    EXPECT_EQ(count("Temple 08 BEAT"), 1);
    expectSwitch(HALLWAY, "Circle", 1, 1);
}

TEST_F(TempleRoom, Room10LeadsToTheGoldenCatUntilTheCostumeIsFound)
{
    start(81, {{"Game List", texts({})}, {"Total Coin", 3}});
    // Region 1 is the winning way out: the flag and the save are there at once, with no
    // celebration or delay as in room 01.
    enter(1, 1);
    EXPECT_TRUE(paused());
    EXPECT_EQ(count("Temple 10 BEAT"), 1);
    EXPECT_EQ(saved(), 1);
    expectSwitch(113, "Fade", 2, 2);
    // To white, and in from gold.
    const auto out = std::dynamic_pointer_cast<brisane::FadeOutTransition>(engine().leave);
    // The casts give null for any other kind of transition, so the check below has to come before
    // the colours are read.
    const auto in = std::dynamic_pointer_cast<brisane::FadeInTransition>(engine().enter);
    ASSERT_TRUE(out && in);
    // The mask drops the top byte and leaves red, green and blue, so only the colour itself is
    // compared.
    EXPECT_EQ(out->color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(in->color & 0xFFFFFF, 0xFFCC00u);
}

TEST_F(TempleRoom, Room10LeadsBackToTheHallwayOnceTheCostumeIsFound)
{
    // Same region and same win as in the test before; the costume in the list is what turns the
    // destination from the golden cat to the hallway.
    start(81, {{"Game List", texts({"Temple 10 BEAT", "Dudu Costume"})}});
    enter(1, 1);
    EXPECT_EQ(count("Temple 10 BEAT"), 1);
    expectSwitch(HALLWAY, "Circle", 2, 2);
}

TEST_F(TempleRoom, Room10WayBackRecordsNothing)
{
    start(81, {{"Game List", texts({})}});
    // Region 0 is the way back, next to the winning region 1. It also leads to the hallway, but by
    // a Fade and with no flag or save.
    enter(1, 0);
    EXPECT_TRUE(paused());
    expectSwitch(HALLWAY, "Fade", 2, 2);
    step(50);
    EXPECT_EQ(saved(), 0);
    EXPECT_TRUE(list("Game List").empty());
}

TEST_F(TempleRoom, Room06LeavesInWhite)
{
    start(70, {{"Game List", texts({})}});
    // Region 1 is the exit, as in room 01, but it leaves by a Fade where that one uses a Circle.
    // Leaving this way saves nothing in either room.
    enter(27, 1);
    expectSwitch(HALLWAY, "Fade", 2, 2);
    EXPECT_EQ(saved(), 0);
}

} // namespace game_test
