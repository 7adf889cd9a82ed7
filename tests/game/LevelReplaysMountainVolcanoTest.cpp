// The mountains and the volcanoes played by their replays on the real
// program (tests/data/game/levels/<scene ID>.input, each from the save
// beside it, <scene ID>.sol): from the title's "continue" to the map, along
// the roads to the level's square, into the level, through it to its goal
// and back to the map, which plays the level's path reveal. Checked: no
// complaint, the scenes in order, the flags the level and its reveal record,
// and the cats and the tape it holds in the saved "Game List".
//
// Where the saves come from: 22.sol and 21.sol are links of the whole
// game's chain (tests/data/game/chain.txt, written by tools/chain from the
// save the link before leaves: Town 02's replay for 22, Cave 01 SECRET's for
// 21; FullGameTest checks them), and 36.sol is the one Mountain01's replay
// leaves. The chain does not reach Mountain01 yet (the ford east of Boss
// 02's square stays until Boss 02 is won, which no link before it does), so
// 6.sol is written by the game's own save code from a harness run that sets
// what a player holds at that point: "Game List" with the flags of the
// areas cleared on the way (each pushed by its reveal, so "Cutscene" is
// "Blank"), "Previous Scene" the square the figure comes back to, the coins
// banked and "Exit Count". LevelStartSaves below makes it again and compares
// (set YORVANE_UPDATE_LEVEL_SAVES=1 to rewrite it).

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

// ---- the starting saves --------------------------------------------------------------

struct StartSave {
    int scene;
    const char* previousScene;          // the square the figure stands on
    std::vector<const char*> flags;     // "Game List"
    int totalCoin;
};

// The smallest progress that opens the road from the previous square to the
// level's square (content/tool/map24.py --check), with the areas on the way.
const std::vector<const char*> kToTown02 = {"Prologue Beat", "Field 01 Beat", "Field 02 Beat", "Town 02 Beat"};

std::vector<const char*> with(std::vector<const char*> flags, std::initializer_list<const char*> more)
{
    flags.insert(flags.end(), more);
    return flags;
}

const std::vector<StartSave> kStartSaves = {
    {6, "Boss 03",
     with(kToTown02, {"Forest 01 Beat", "Forest 02 Beat", "Cave 02 Beat", "Boss 02 Beat", "Volcano 02 Beat", "Cave 01 LEFT",
                      "Volcano 01 Beat", "Boss 03 Beat"}),
     96},
};

class LevelStartSaves : public GameFixture, public testing::WithParamInterface<StartSave> {
protected:
    // The save file the game writes for `s`, in the harness's save folder.
    fs::path write(const StartSave& s)
    {
        auto list = fw::newArray();
        for (const char* f : s.flags) list->push_back(f);
        const int cleared = int(s.flags.size()) - 1; // every flag but the prologue's is a first clear
        start(46, {{"Game List", list},
                   {"Previous Scene", s.previousScene},
                   {"Cutscene", "Blank"},
                   {"Total Coin", s.totalCoin},
                   {"Exit Count", cleared}});
        brisane::Script::saveGame(ProgramRun::SAVE_NAME);
        step();
        return ProgramRun::saveFileIn(saveFolder());
    }
};

} // namespace

TEST_P(LevelStartSaves, AreWhatTheGamesOwnSaveCodeWrites)
{
    const StartSave& s = GetParam();
    const fs::path made = write(s);
    const auto text = fw::Files::readText(made.string());
    ASSERT_TRUE(text) << made;
    if (std::getenv("YORVANE_UPDATE_LEVEL_SAVES"))
        fs::copy_file(made, levelSave(s.scene), fs::copy_options::overwrite_existing);
    EXPECT_EQ(fw::Files::readText(levelSave(s.scene).string()), text) << "remake it: YORVANE_UPDATE_LEVEL_SAVES=1";
}

INSTANTIATE_TEST_SUITE_P(MountainVolcano, LevelStartSaves, testing::ValuesIn(kStartSaves),
                         [](const testing::TestParamInfo<StartSave>& i) { return "Scene" + std::to_string(i.param.scene); });

namespace {

// ---- the replays ----------------------------------------------------------------------

struct Replay {
    int scene;
    const char* square;                  // its "Previous Scene"
    int frames;
    const char* beaten;                  // pushed by the level's reveal
    std::vector<const char*> collected;  // its cats and its tape
};

const std::vector<Replay> kReplays = {
    {6, "Mountain 01", 6500, "Mountain 01 Beat", {"Neko45", "Neko46", "Neko47", "Tape16"}},
    {36, "Mountain 02", 8500, "Mountain 02 Beat", {"Neko48", "Neko49", "Neko50", "Tape17"}},
    {22, "Volcano 02", 8200, "Volcano 02 Beat", {"Neko42", "Neko43", "Neko44", "Tape15"}},
    {21, "Volcano 01", 8800, "Volcano 01 Beat", {"Neko39", "Neko40", "Neko41", "Tape14"}},
};

// Each replay runs once for the whole suite.
const ProgramRun& runOf(const Replay& r)
{
    static std::map<int, ProgramRun> runs;
    auto it = runs.find(r.scene);
    if (it == runs.end())
        it = runs.emplace(r.scene, ProgramRun::play({.input = levelInput(r.scene), .save = levelSave(r.scene),
                                                     .frames = r.frames}))
                 .first;
    return it->second;
}

class LevelReplay : public testing::TestWithParam<Replay> {};

} // namespace

TEST_P(LevelReplay, EntersFromItsSquarePlaysToTheGoalAndTheMapPlaysTheReveal)
{
    const Replay& r = GetParam();
    const ProgramRun& run = runOf(r);
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_THAT(run.complaints(), testing::IsEmpty()) << run.out;
    // The title, the map, the level (no restart on the way) and the map again.
    EXPECT_THAT(run.scenes(), testing::ElementsAre(44, 24, r.scene, 24)) << run.out;
    EXPECT_TRUE(run.made("scripts.SceneEvents_" + std::to_string(r.scene)));
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    // The goal left the reveal's key, the map played the reveal to its end:
    // the area's flag pushed once, the key used up, the save written again.
    EXPECT_EQ(save.count("Game List", r.beaten), 1);
    EXPECT_EQ(save.get("Cutscene").toString(), "Blank");
    EXPECT_EQ(save.get("Previous Scene").toString(), r.square);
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
