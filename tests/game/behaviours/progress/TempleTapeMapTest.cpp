// The temple door in the temple hallway (47), the tape player
// screen (3486) and the room map with its squares and gate (3487).

#include "ProgressScenes.h"
#include "engine/behavior/Script.h"
#include "engine/models/Sound.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// Drives the temple hallway, the tape screen and the room map by placing actors and tapping
// controls, then checks animations, drawn texts, sounds, pausing and the lists kept in game
// attributes. StandInScene runs first over a row of scenes and checks that they load cleanly and
// are not paused. The other cases start a scene with prepared lists, because doors, tapes and
// rooms take their state from these. Where a case visits a scene twice, it waits for the second
// load and fetches the actors it needs again.
constexpr int HALLWAY = 47, TEMPLE_ROOM = 3485, FIRST_ROOM = 66, TAPES = 3486, MAP_WALK = 3487;
constexpr int POST = 874, DOOR = 4750;                        // the hallway's first door and its picture
constexpr int FIRST_TAPE = 10, SECOND_TAPE = 11, TAPE_CURSOR = 20; // tape screen's
// Placed actor IDs are counted scene by scene: 10 is a tape on the tape screen and a room here, so
// a constant is right only in its own scene.
constexpr int WALKER = 0, ROOM_A = 10, ROOM_B = 11, HALL = 12, GATE = 13, MARKER = 14; // map's
constexpr int FIGURE = 371, FIGURE_SOUND = 495, TEMPLE_DOOR_SOUND = 2096, NEEDED_FONT = 1650, ROOM_FONT = 1659;

// The parameter is the ID of the scene to load.
class StandInScene : public ProgressScene, public ::testing::WithParamInterface<int> {};

TEST_P(StandInScene, LoadsWithoutAComplaintAndRunsUnpaused)
{
    start(GetParam());
    // Some steps are run so that complaints made by running behaviours are caught along with those
    // made while loading.
    step(5);
    for (const std::string& line : traces.lines())
        for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error", "Invalid"})
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    EXPECT_FALSE(paused());
}

// Each ID makes a test of its own, so a scene that fails is named by its parameter and the others
// still run.
INSTANTIATE_TEST_SUITE_P(Progress, StandInScene,
                         ::testing::Values(3480, 3481, 3482, 3483, 3484, HALLWAY, TEMPLE_ROOM, TAPES, MAP_WALK));

class Temple : public ProgressScene {
protected:
    // Only moves the hero beside the post. The door notices in the next step, so callers have to
    // step before they check texts or tap "up".
    void enterRegion()
    {
        auto hero = player();
        hero->setX(actor(POST)->getX() + 8);
        hero->setY(160);
        hero->setXVelocity(0);
    }
};

} // namespace

TEST_F(Temple, TooFewCatsLeaveTheDoorLocked)
{
    // One cat fewer than the five the door asks for.
    start(HALLWAY, {{"Total Neko", 4}, {"Game List", texts({})}});
    EXPECT_FALSE(paused()) << "the hallway starts unpaused";
    enterRegion();
    step();
    EXPECT_EQ(drawnAt(NEEDED_FONT, 0, 0), (std::vector<std::string>{"(5>)"}));
    EXPECT_EQ(drawnAt(ROOM_FONT, 0, 180), (std::vector<std::string>{"(temple_challenge_1)"}));
    // tap() returns after the one step in which the control was pressed, so the checks below see
    // the state right after that step.
    tap("up");
    EXPECT_FALSE(paused());
    EXPECT_TRUE(list("Game List").empty());
    // The 12 turns a centre into the hero's left edge. The sign needs a distance below 100: at
    // exactly 100 nothing is drawn, at 99 it is.
    player()->setX(actor(DOOR)->getXCenter() + 100 - 12); // centres exactly 100 apart: no sign
    step();
    EXPECT_TRUE(drawnAt(ROOM_FONT, 0, 180).empty());
    player()->setX(actor(DOOR)->getXCenter() + 99 - 12);
    step();
    EXPECT_EQ(drawnAt(ROOM_FONT, 0, 180).size(), 1u);
}

TEST_F(Temple, EnoughCatsUnlockTheDoorFigureByFigureThenUpEntersTheRoom)
{
    // Exactly the number needed, so this also checks that the limit itself is enough.
    start(HALLWAY, {{"Total Neko", 5}, {"Game List", texts({})}});
    enterRegion();
    step();
    tap("up");
    // Zero point for the whole chain of figures below.
    const int pressed = now();
    EXPECT_TRUE(paused());
    // The unlocking is recorded at the press, before the first figure has appeared.
    EXPECT_EQ(list("Game List"), (std::vector<std::string>{"Temple Room One"}));
    // The pause menu is off while the door unlocks and comes back together with the end of the
    // pause.
    EXPECT_FALSE(Script::isBehaviorEnabledForScene("Pause"));
    step();
    EXPECT_TRUE(drawnAt(NEEDED_FONT, 0, 0).empty()) << "unlocked at once";

    // A figure every 200 ms, inner pair first, each with its sound. Each link
    // is scheduled by the one before, inside the step's task walk, so it
    // counts that step too: the links come 20, then 19 steps apart.
    const double x = actor(POST)->getX();
    // Distances from the post in order of appearance: the inner pair, the outer pair, then the
    // middle.
    const double offsets[] = {-90, 90, -140, 140, 0};
    // Gives 20, 39, 58, 77 and 96 steps after the press for the five figures.
    const auto linkStep = [&](int i) { return pressed + 20 + 19 * i; };
    for (int i = 0; i < 5; ++i) {
        // Stops one step short, so that the count is seen unchanged before the step and raised by
        // one after it. This pins the figure to its exact step.
        stepUntil([&] { return now() == linkStep(i) - 1; });
        EXPECT_EQ(liveOfType(FIGURE).size(), size_t(i)) << i;
        step();
        const auto figures = liveOfType(FIGURE);
        ASSERT_EQ(figures.size(), size_t(i + 1)) << i;
        bool found = false;
        // Searches all figures, because the order in which the live actors are listed need not be
        // the order in which they appeared.
        for (const auto& f : figures) found = found || (f->getX() == x + offsets[i] && f->getY() == 0);
        EXPECT_TRUE(found) << offsets[i];
        EXPECT_EQ(plays(FIGURE_SOUND), i + 1);
    }
    // The last link runs at 96 steps and the resume 99 steps later, at 195, as it too is scheduled
    // from inside a step. Here, at 194, the game is still paused.
    stepUntil([&] { return now() == linkStep(4) + 98; });
    EXPECT_TRUE(paused());
    step();
    EXPECT_FALSE(paused()) << "resumed 1000 ms after the last figure";
    EXPECT_TRUE(Script::isBehaviorEnabledForScene("Pause"));
    EXPECT_FALSE(isTrue(attribute(actor(POST), "Temple Door", "Transitioning")));

    // The same control now enters, because the door is unlocked and its transition is over.
    tap("up");
    const int entered = now();
    EXPECT_TRUE(paused());
    EXPECT_EQ(actor(DOOR)->getAnimation(), "Opening");
    EXPECT_EQ(plays(TEMPLE_DOOR_SOUND), 1);
    EXPECT_EQ(engine().getGameAttribute("Previous Temple Room Number").toFloat(), 1);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 200));
    // The switch is asked for 100 steps, one second, after the press.
    EXPECT_EQ(now(), entered + 100);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, FIRST_ROOM);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    step();
    EXPECT_FALSE(paused()) << "the room's pause menu resumes the game";
}

TEST_F(Temple, AnUnlockedDoorShowsItsFiguresFromTheStart)
{
    // No cat total is given: the entry in the list alone makes the door unlocked.
    start(HALLWAY, {{"Game List", texts({"Temple Room One"})}});
    // Read without a step after the start, so the figures have to be there as soon as the scene
    // has loaded.
    const auto figures = liveOfType(FIGURE);
    ASSERT_EQ(figures.size(), 5u);
    for (const auto& f : figures) EXPECT_EQ(f->getLayerID(), 9);
    enterRegion();
    step();
    // The number of cats needed is gone once the door is unlocked, while the room's name still
    // shows.
    EXPECT_TRUE(drawnAt(NEEDED_FONT, 0, 0).empty());
    EXPECT_EQ(drawnAt(ROOM_FONT, 0, 180).size(), 1u);
}

class Tapes : public ProgressScene {
protected:
    // The text form of a sound is what the screen stores in "Tapes Played", so expected and
    // prepared entries are built the same way. It needs a started scene to look the sound up.
    std::string entry(int track) { return Script::getSound(track)->toString(); }
    // A tape is picked only when the cursor is exactly 10 pixels left of it: for a tape at x 100
    // the cursor goes to 90.
    void pointAt(int tape) { actor(TAPE_CURSOR)->setX(actor(tape)->getX() - 10); }
    // The name label drawn above a tape in the last step, "" for none.
    std::string labelAbove() const
    {
        // Goes by font and height alone, so it does not tell which tape the label stands over.
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == ROOM_FONT && s.y == -35) return s.text;
        return "";
    }
};

TEST_F(Tapes, ACollectedTapeOpensSavesAndThenPlays)
{
    // "Tape05" belongs to the first tape, so that one is open and the second stays locked.
    start(TAPES, {{"Game List", texts({"Tape05"})}, {"Tapes Played", texts({})}});
    const auto tape = actor(FIRST_TAPE);
    EXPECT_EQ(tape->getAnimation(), "Open");
    EXPECT_EQ(actor(SECOND_TAPE)->getAnimation(), "Locked");
    step();
    EXPECT_EQ(labelAbove(), "(__???__)");

    // The cursor starts on the first tape, so no pointAt() is needed.
    tap("action1");
    const int pressed = now();
    EXPECT_TRUE(paused());
    EXPECT_EQ(tape->getAnimation(), "Opening");
    EXPECT_EQ(plays(495), 1);
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 300));
    // The opening holds the game paused for 200 steps, two seconds.
    EXPECT_EQ(now(), pressed + 200);
    EXPECT_EQ(tape->getAnimation(), "Unlocked");
    step();
    EXPECT_EQ(labelAbove(), "(_first_song_)");
    EXPECT_EQ(list("Tapes Played"), (std::vector<std::string>{entry(3410)}));
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(soundsOn(1).empty()) << "opening does not play the track";

    // The second press on the same tape plays it; the first only opened it.
    tap("action1");
    EXPECT_EQ(tape->getAnimation(), "Playing");
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(soundsOn(1).back().what, "loop");
    EXPECT_EQ(soundsOn(1).back().soundID, 3410);
    // The tape takes its playing place in a later step than the press, so one has to run before
    // its position is checked.
    step();
    EXPECT_EQ(tape->getX(), 180);
    EXPECT_EQ(tape->getY(), 110);
    bool label = false;
    for (const DrawnString& s : stringsAt(now()))
        label = label || (s.fontID == 1650 && s.text == "(_now_playing:_first_song_)" && s.y == 70);
    EXPECT_TRUE(label);
}

TEST_F(Tapes, PlayingAnotherTapeSendsTheFirstBackToItsRow)
{
    start(TAPES, {{"Game List", texts({"Tape05", "Tape06"})}, {"Tapes Played", texts({})}});
    engine().setGameAttribute("Tapes Played", texts({}));
    // asArray() gives the list the attribute itself holds, so what is pushed here is seen by the
    // next visit.
    auto played = engine().getGameAttribute("Tapes Played").asArray();
    played->push_back(entry(3410));
    played->push_back(entry(3411));
    engine().switchScene(TAPES, nullptr, nullptr); // a later visit: both listened to
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    // Fetched after the second load, as the earlier actors belong to the scene that was left.
    const auto first = actor(FIRST_TAPE), second = actor(SECOND_TAPE);
    EXPECT_EQ(first->getAnimation(), "Unlocked");
    tap("action1");
    EXPECT_EQ(first->getAnimation(), "Playing");
    pointAt(SECOND_TAPE);
    tap("action1");
    EXPECT_EQ(first->getAnimation(), "Unlocked");
    EXPECT_EQ(second->getAnimation(), "Playing");
    EXPECT_EQ(soundsOn(1).back().soundID, 3411);
    step();
    // The place in the row, after the playing place at 180, 110.
    EXPECT_EQ(first->getX(), 100);
    EXPECT_EQ(first->getY(), 60);
    // One pixel off the exact distance picks nothing, so not even the sound for a locked tape is
    // heard.
    actor(TAPE_CURSOR)->setX(actor(SECOND_TAPE)->getX() - 9); // not exactly 10 pixels left: no tape
    tap("action1");
    EXPECT_EQ(plays(854), 0);
    pointAt(12); // the third tape was never found
    tap("action1");
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(actor(12)->getAnimation(), "Locked");
}

class MapWalking : public ProgressScene {
protected:
    std::shared_ptr<Actor> walker;
    // The base set-up has to run first, since start() relies on it. Both lists are given as empty
    // arrays so that the tests can read them and push to them.
    void SetUp() override
    {
        GameFixture::SetUp();
        start(MAP_WALK, {{"Level Specific List", texts({})}, {"Game List", texts({})}});
        walker = actor(WALKER);
    }
};

TEST_F(MapWalking, TheWalkerMovesOneAxisAtATime)
{
    press("up");
    step(2);
    EXPECT_EQ(walker->getYVelocity(), -60);
    press("left");
    step(2);
    EXPECT_EQ(walker->getXVelocity(), -60);
    EXPECT_EQ(walker->getYVelocity(), -60) << "the other axis keeps its speed";
    // Left is still held, so this checks both directions pressed together.
    press("right");
    step(2);
    EXPECT_EQ(walker->getXVelocity(), -60) << "left wins";
    release("left");
    release("right");
    release("up");
    step(2);
    EXPECT_EQ(walker->getXVelocity(), 0);
    EXPECT_EQ(walker->getYVelocity(), 0);
    // With the movement behaviour off, nothing but the type script can set the speed to 0. The 30
    // given below is there to be cleared.
    walker->disableBehavior("Map Movement"); // the walker's type script alone
    walker->setXVelocity(30);
    walker->setYVelocity(30);
    walker->setAnimation("Enter Level");
    step();
    EXPECT_EQ(walker->getXVelocity(), 0) << "held still while it enters a level";
    EXPECT_EQ(walker->getYVelocity(), 0);
}

TEST_F(MapWalking, ARoomIsRecordedOnceAndItsSquareTurnsSolidAfterwards)
{
    EXPECT_EQ(actor(MARKER)->getAnimation(), "New Menu");
    walker->setX(120);
    walker->setY(100);
    // Ten steps inside the room would give ten entries if it were recorded at each step.
    step(10);
    EXPECT_EQ(actor(ROOM_A)->getAnimation(), "Flashing");
    EXPECT_EQ(list("Level Specific List"), (std::vector<std::string>{"[Actor 0,Room A]"})) << "pushed once";
    walker->setX(182); // the doorway
    step(2);
    EXPECT_EQ(actor(ROOM_A)->getAnimation(), "Solid");
    EXPECT_EQ(actor(HALL)->getAnimation(), "Solid");
    EXPECT_EQ(list("Level Specific List").size(), 1u) << "a doorway records nothing";
    // A room that was not entered keeps its first look.
    EXPECT_EQ(actor(ROOM_B)->getAnimation(), "Idle");

    // The list outlives the switch, so the room starts out solid on the second visit without being
    // walked into.
    engine().switchScene(MAP_WALK, nullptr, nullptr); // the level's map again
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    EXPECT_EQ(actor(ROOM_A)->getAnimation(), "Solid");
}

TEST_F(MapWalking, TheGateShowsCompleteOnceItsThreeCatsAreFound)
{
    auto flags = engine().getGameAttribute("Game List").asArray();
    // Pushed into the live list and out of number order: the gate reads the list while running,
    // and two of the three cats are not enough.
    flags->push_back("Neko05");
    flags->push_back("Neko07");
    step();
    EXPECT_EQ(actor(GATE)->getAnimation(), "Idle");
    flags->push_back("Neko06");
    step();
    EXPECT_EQ(actor(GATE)->getAnimation(), "Complete");
}

} // namespace game_test
