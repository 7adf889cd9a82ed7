// The first three boss fights played by their replays on the real program
// (tests/data/game/levels/<arena ID>.input, each from the save beside it):
// from the title's "continue" to the map, along the road to the boss's
// square, through the intro into the arena, the fight won by the controls
// alone, the bone (and, in 37 and 39, the tape on the way out) picked up,
// out through the boss exit to the map, which plays the boss's path reveal.
// Checked: the scenes in order, the bone, the tape and the "Beat" flag in
// the saved "Game List", and no complaint.
//
// Where the saves come from: 37, 34 and 39 are links of the chain of
// replays (tests/data/game/chain.txt): 37.sol is the save Cave 02's replay
// (29) leaves, 34.sol the one Boss 02's (37) leaves and 39.sol the one
// Volcano 01's (21) leaves, written by tools/chain and checked by
// FullGameTest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace game_test {

namespace {

struct Replay {
    int arena;
    int frames;
    std::vector<int> scenes; // switched to, in order
    const char* bone;
    const char* tape;    // nullptr: none in the arena on a first win
    const char* beaten;  // pushed by the map's reveal
    const char* square;  // "Previous Scene" afterwards
    int bones;           // "Total Bones" afterwards
    std::vector<const char*> strays; // cats and tapes of no map row on the way
};

const Replay kReplays[] = {
    {34, 8500, {44, 24, 35, 34, 24}, "Bone01", nullptr, "Boss 01 Beat", "Boss 01", 3, {}}, // Bone05 (87) and Bone02 (37) before it
    {37, 5500, {44, 24, 38, 37, 24}, "Bone02", "Tape21", "Boss 02 Beat", "Boss 02", 2, {}}, // Bone05 from House Dungeon 01 before it
    {39, 6000, {44, 24, 94, 39, 24}, "Bone03", "Tape22", "Boss 03 Beat", "Boss 03", 4,
     {"Neko54", "Neko55", "Neko56", "Tape00", "Tape11"}}, // Bone05, Bone01 and Bone02 before it,
};

} // namespace

TEST(BossReplays, EachFightIsWonByControlsItsBonePickedUpAndTheMapRecordsTheWin)
{
    for (const Replay& r : kReplays) {
        SCOPED_TRACE(r.arena);
        const ProgramRun run =
            ProgramRun::play({.input = levelInput(r.arena), .save = levelSave(r.arena), .frames = r.frames});
        ASSERT_TRUE(playedCleanly(run, r.scenes));
        ASSERT_TRUE(backOnTheMap(run, r.square)) << "after the reveal";
        const SaveFile save = run.save();
        EXPECT_EQ(save.count("Game List", r.bone), 1);
        if (r.tape) {
            EXPECT_EQ(save.count("Game List", r.tape), 1) << r.tape;
        }
        for (const char* flag : r.strays) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
        EXPECT_EQ(save.count("Game List", r.beaten), 1);
        EXPECT_EQ(save.number("Total Bones"), r.bones);
    }
}

} // namespace game_test
