// The cave levels' replays played on the real program: each continues from
// the title on its starting save (the one the map writes as the level's
// square is entered), plays the level by its controls to the goal, lets the
// map play the reveal and enters the square again, which saves it all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace game_test {

TEST(CaveReplay, Cave02IsPlayedToItsGoalAndTheMapRecordsIt)
{
    const ProgramRun run = ProgramRun::play({.input = levelInput(29), .save = levelSave(29), .frames = 4800});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_THAT(run.complaints(), testing::IsEmpty());
    // title -> map -> Cave 02 -> map (the reveal) -> Cave 02 again
    EXPECT_THAT(run.scenes(), testing::ElementsAre(44, 24, 29, 24, 29)) << run.out;
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : {"Neko36", "Neko37", "Neko38", "Tape13", "Cave 02 Beat"})
        EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_EQ(save.get("Cutscene").toString(), "Blank") << "the reveal was played";
    EXPECT_EQ(save.get("Previous Scene").toString(), "Cave 02");
    EXPECT_EQ(save.number("Total Neko"), 3);
}

} // namespace game_test
