// The mountains and the volcanoes played by their replays on the real
// program (tests/data/game/levels/<scene ID>.input, each from the save
// beside it, <scene ID>.sol): from the title's "continue" to the map, along
// the roads to the level's square, into the level, through it to its goal
// and back to the map, which plays the level's path reveal. Checked: no
// complaint, the scenes in order, the flags the level and its reveal record,
// and the cats and the tape it holds in the saved "Game List".
//
// Where the saves come from: every one is a link of the whole game's chain
// (tests/data/game/chain.txt, written by tools/chain from the save the link
// before leaves: Town 02's replay for 22, Cave 01 SECRET's for 21, Boss 03's
// for 6, Mountain01's for 36; FullGameTest checks them).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ProgramRun.h"
#include "engine/Engine.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

// ---- the replays ----------------------------------------------------------------------

struct Replay {
    int scene;
    const char* square;                  // its "Previous Scene"
    int frames;
    const char* beaten;                  // pushed by the level's reveal
    std::vector<const char*> collected;  // its cats and its tapes
};

const std::vector<Replay> kReplays = {
    {6, "Mountain 01", 9500, "Mountain 01 Beat", {"Neko45", "Neko46", "Neko47", "Tape16"}},
    {36, "Mountain 02", 8500, "Mountain 02 Beat", {"Neko48", "Neko49", "Neko50", "Tape17"}},
    {22, "Volcano 02", 12000, "Volcano 02 Beat", {"Neko42", "Neko43", "Neko44", "Tape15", "Neko57", "Tape18"}},
    {21, "Volcano 01", 8800, "Volcano 01 Beat", {"Neko39", "Neko40", "Neko41", "Tape14"}},
};

// Each replay runs once for the whole suite.
const ProgramRun& runOf(const Replay& r) { return replayOnce(std::to_string(r.scene), r.frames); }

class LevelReplay : public testing::TestWithParam<Replay> {};

} // namespace

TEST_P(LevelReplay, EntersFromItsSquarePlaysToTheGoalAndTheMapPlaysTheReveal)
{
    const Replay& r = GetParam();
    const ProgramRun& run = runOf(r);
    // The title, the map, the level (no restart on the way) and the map again.
    ASSERT_TRUE(playedCleanly(run, {44, 24, r.scene, 24}));
    EXPECT_TRUE(run.made("scripts.SceneEvents_" + std::to_string(r.scene)));
    // The goal left the reveal's key, the map played the reveal to its end:
    // the area's flag pushed once, the key used up, the save written again.
    ASSERT_TRUE(backOnTheMap(run, r.square));
    const SaveFile save = run.save();
    EXPECT_EQ(save.count("Game List", r.beaten), 1);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
    for (const char* flag : r.collected) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
}

// Mountain02's replay starts from the save that Mountain01's leaves.
TEST(LevelReplayChain, Mountain02StartsFromTheSaveMountain01Leaves)
{
    const ProgramRun& mountain01 = runOf(kReplays[0]);
    ASSERT_TRUE(mountain01.exitedCleanly()) << mountain01.err;
    EXPECT_EQ(fw::Files::readText(mountain01.saveFile().string()), fw::Files::readText(levelSave(36).string()))
        << "copy the save Mountain01's replay leaves to " << levelSave(36);
}

INSTANTIATE_TEST_SUITE_P(MountainVolcano, LevelReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<Replay>& i) { return "Scene" + std::to_string(i.param.scene); });

} // namespace game_test
