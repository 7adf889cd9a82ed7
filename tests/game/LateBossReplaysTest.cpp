// The late boss fights played by their replays on the real program
// (tests/data/game/levels/<scene ID>.input, each from the save beside it,
// <scene ID>.sol): from the title's "continue" to the map, along the roads
// to the fight's square or door, through the intro and the fight by the
// controls alone, and on to where the win leads. Checked: no complaint, the
// scenes in order, and the flags, bones and tapes in the saved "Game List".
//
// Where the saves come from: 89.sol is the save that the replay of
// Mountain02 (36.input) leaves; the chain test checks it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace game_test {

namespace {

struct LateReplay {
    int scene;                      // the replay's name
    int frames;
    std::vector<int> scenes;        // switched to, in order
    const char* square;             // "Previous Scene" of the save it leaves
    std::vector<const char*> held;  // in the saved "Game List", once each
};

const std::vector<LateReplay> kReplays = {
    // Boss 01 on the way (its intro 35, its arena 34), then the Boss House.
    {89, 11200, {44, 24, 35, 34, 24, 89, 24}, "Boss 01", {"Boss 01 Beat", "Bone01", "Tape20"}},
};

// Each replay runs once for the whole suite.
const ProgramRun& runOf(const LateReplay& r)
{
    static std::map<int, ProgramRun> runs;
    auto it = runs.find(r.scene);
    if (it == runs.end())
        it = runs.emplace(r.scene, ProgramRun::play({.input = levelInput(r.scene), .save = levelSave(r.scene),
                                                     .frames = r.frames}))
                 .first;
    return it->second;
}

class LateBossReplay : public testing::TestWithParam<LateReplay> {};

} // namespace

TEST_P(LateBossReplay, IsWonByTheControlsAndLeadsOnAsTheWinSays)
{
    const LateReplay& r = GetParam();
    const ProgramRun& run = runOf(r);
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_THAT(run.complaints(), testing::IsEmpty()) << run.out;
    EXPECT_EQ(run.scenes(), r.scenes) << run.out;
    for (int scene : r.scenes)
        if (scene != 44 && scene != 24) EXPECT_TRUE(run.made("scripts.SceneEvents_" + std::to_string(scene))) << scene;
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : r.held) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_EQ(save.get("Previous Scene").toString(), r.square);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
}

INSTANTIATE_TEST_SUITE_P(LateBosses, LateBossReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<LateReplay>& i) { return "Scene" + std::to_string(i.param.scene); });

// The Boss House's replay starts from the save that Mountain02's leaves.
TEST(LateBossReplayChain, TheBossHouseStartsFromTheSaveMountain02Leaves)
{
    const ProgramRun mountain02 = ProgramRun::play({.input = levelInput(36), .save = levelSave(36), .frames = 8500});
    ASSERT_TRUE(mountain02.exitedCleanly()) << mountain02.err;
    EXPECT_EQ(fw::Files::readText(mountain02.saveFile().string()), fw::Files::readText(levelSave(89).string()))
        << "copy the save Mountain02's replay leaves to " << levelSave(89);
}

} // namespace game_test
