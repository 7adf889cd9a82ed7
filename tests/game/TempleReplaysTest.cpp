// The temple played on the real program by its replay (levels/47.input), on
// the save the play-through leaves (levels/47.sol: room 1 opened and beaten,
// the five cats of Field 01): from the title to the map and the temple, the
// hallway, and each of the ten rooms won in turn, every room's five cats
// paying for the next door; the last room leads to the golden cat, whose
// gift is taken, and its room's exit to the map.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace game_test {

namespace {

constexpr int kFrames = 26000;

const char* const kBeaten[] = {"Temple 01 BEAT", "Temple 02 BEAT", "Temple 03 BEAT", "Temple 04 BEAT",
                               "Temple 05 BEAT", "Temple 06 BEAT", "Temple 07 BEAT", "Temple 08 BEAT",
                               "Temple 09 BEAT", "Temple 10 BEAT"};
const char* const kOpened[] = {"Temple Room One", "Temple Room Two",   "Temple Room Three", "Temple Room Four",
                               "Temple Room Five", "Temple Room Six",  "Temple Room Seven", "Temple Room Eight",
                               "Temple Room Nine", "Temple Room Ten"};

} // namespace

TEST(TempleReplay, EveryRoomIsWonInTurnAndTheGoldenCatGivesItsGift)
{
    const ProgramRun run = ProgramRun::play({.input = levelInput(47), .save = levelSave(47), .frames = kFrames});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_THAT(run.complaints(), testing::IsEmpty());
    // title -> map -> entrance -> hallway, each room and back, room 10 ->
    // golden cat -> reward -> the room after the gift -> map.
    EXPECT_THAT(run.scenes(), testing::ElementsAre(44, 24, 78, 47, 66, 47, 67, 47, 68, 47, 69, 47, 14, 47, 70, 47,
                                                   104, 47, 90, 47, 91, 47, 81, 113, 114, 115, 24))
        << run.out;
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : kBeaten) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    for (const char* flag : kOpened) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_EQ(save.count("Game List", "Dudu Costume"), 1);
    // Field 01's five cats and the forty-five of rooms 1 to 9, each once.
    for (int n = 1; n <= 45; ++n) {
        const std::string cat = "Temple Neko " + std::string(n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(save.count("Game List", cat), 1) << cat;
    }
    EXPECT_EQ(save.number("Total Neko"), 50);
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
}

} // namespace game_test
