// The temple played on the real program by its replay (levels/47.input), a
// link of the whole game's chain: from levels/47.sol, the save the final
// fight's replay leaves, the cats of the levels paying the doors ("Cats
// Needed" five more a door). From the title to the map and the temple, the
// hallway, each of the ten rooms won in turn; the last leads to the golden
// cat, whose gift is taken on this save without the costume, and the room
// after the gift leaves for the map.
// Then the statistics room (levels/102.input), entered by the garden square,
// and the falling-block puzzle (levels/53.input), behind its door in the
// entrance, where one piece gathers six wisps and becomes a six block, left
// by its pause menu.
// A room is not won by walking right: temple-walk-right.input opens door 2
// and holds "right" alone in Room 02, which drops her in and restarts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"

namespace game_test {

namespace {

const char* const kBeaten[] = {"Temple 01 BEAT", "Temple 02 BEAT", "Temple 03 BEAT", "Temple 04 BEAT",
                               "Temple 05 BEAT", "Temple 06 BEAT", "Temple 07 BEAT", "Temple 08 BEAT",
                               "Temple 09 BEAT", "Temple 10 BEAT"};
const char* const kOpened[] = {"Temple Room One",  "Temple Room Two",   "Temple Room Three", "Temple Room Four",
                               "Temple Room Five", "Temple Room Six",   "Temple Room Seven", "Temple Room Eight",
                               "Temple Room Nine", "Temple Room Ten"};

} // namespace

TEST(TempleReplay, EveryRoomIsWonInTurnAndTheGoldenCatGivesItsGift)
{
    {
        // The gift is given on a save without the costume recorded.
        std::ifstream start(levelSave(47), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(start), {}};
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.find("Dudu%20Costume"), std::string::npos);
    }
    const ProgramRun run = ProgramRun::play({.input = levelInput(47), .save = levelSave(47), .frames = 28000});
    // title -> map -> entrance -> hallway, each room and back, room 10 ->
    // golden cat -> reward -> the room after the gift -> map.
    ASSERT_TRUE(playedCleanly(run, {44, 24, 78, 47, 66, 47, 67, 47, 68, 47, 69, 47, 14, 47, 70, 47, 104, 47, 90, 47,
                                    91, 47, 81, 113, 114, 115, 24}));
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : kBeaten) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    for (const char* flag : kOpened) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_EQ(save.count("Game List", "Dudu Costume"), 1);
    // The cats are the levels' own: the temple adds none.
    EXPECT_EQ(save.count("Game List", "Temple Neko 01"), 0);
    EXPECT_GE(save.number("Total Neko"), 50);
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
}

TEST(TempleReplay, HoldingRightAloneInARoomNeverWinsIt)
{
    const ProgramRun run = ProgramRun::play(
        {.input = levelInput(47).parent_path().parent_path() / "temple-walk-right.input", .save = levelSave(47),
         .frames = 5000});
    ASSERT_TRUE(playedCleanly(run, {}));
    // Room 02 restarts on every fall and never leads back to the hallway.
    const std::vector<int> scenes = run.scenes();
    ASSERT_GE(scenes.size(), 6u) << run.out;
    EXPECT_THAT(std::vector<int>(scenes.begin(), scenes.begin() + 5), testing::ElementsAre(44, 24, 78, 47, 67));
    for (size_t i = 4; i < scenes.size(); ++i) EXPECT_EQ(scenes[i], 67) << run.out;
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data);
    EXPECT_EQ(save.count("Game List", "Temple 02 BEAT"), 0);
}

TEST(StatRoomReplay, TheGardenSquareLeadsThroughTheBoardAndBackToTheMap)
{
    const ProgramRun run = ProgramRun::play({.input = levelInput(102), .save = levelSave(102), .frames = 2800});
    ASSERT_TRUE(playedCleanly(run, {44, 24, 102, 24}));
    EXPECT_TRUE(run.made("scripts.SceneEvents_102"));
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data);
    EXPECT_EQ(save.count("Game List", "Garden Unlocked"), 1);
    EXPECT_EQ(save.get("Previous Scene").toString(), "Garden");
}

TEST(PuzzleReplay, TheEntranceDoorLeadsToThePuzzleWhosePauseMenuQuitsToTheMap)
{
    const ProgramRun run = ProgramRun::play({.input = levelInput(53), .save = levelSave(53), .frames = 5200});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_THAT(run.complaints(), testing::IsEmpty());
    EXPECT_THAT(run.scenes(), testing::ElementsAre(44, 24, 78, 53, 24)) << run.out;
    for (const char* name :
         {"scripts.Design_892_892", "scripts.Design_611_611_PuzzleGameBehaviourSingle",
          "scripts.Design_621_621_BlockCreatorBehaviour", "scripts.Design_599_599_PuzzleHitodamaBehaviour",
          "scripts.Design_600_600_PuzzleBlockBehaviour", "scripts.Design_618_618_PuzzleBlockDummyBehaviour",
          "scripts.ActorEvents_1122", "scripts.ActorEvents_1088", "scripts.Design_75_75_Pause"})
        EXPECT_TRUE(run.made(name)) << name;
    // One piece gathers six wisps in a fall and lands as a six block.
    EXPECT_TRUE(run.made("scripts.ActorEvents_1116")) << "no six block was made";
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data);
    EXPECT_EQ(save.count("Game List", "Temple Puzzle"), 1);
    // Quitting leaves the figure on the square the temple was entered by.
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
}

} // namespace game_test
