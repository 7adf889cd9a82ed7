// The side scenes played on the real program from replays of controls
// (tests/data/game/levels/<name>.input, each from the save beside it,
// <name>.sol), each reached the way a player finds it:
//   64   the title's item below "continue" leads to the minigame menu; its
//        matches are played in the arenas it draws (49, 50, 51), each ended
//        by a player leaving the screen, and "enter" goes back to the title;
//   93   the map's Prologue square, walked to from the House 01 square, leads
//        to the prologue's replay, whose exit saves and returns to the map;
//   100  "new game" over progress asks on the load screen (86): "(no)" goes
//        back to the title, "(yes)" into the opening, whose prologue's
//        secret way on the ledge leads to the secret credits; a key there
//        reloads the save and returns to the title;
// None of them records a flag: each leaves the progress of its starting
// save as it was (the load screen's "(yes)" empties it in the game's
// attributes only, and the secret credits load the save again), but for the
// coins the prologue's replay picks up again. (The Dance Floor is played by
// the Record Store's link of the chain.)
//
// Where the saves come from: they are links of the whole game's chain
// (tests/data/game/chain.txt), after the falling-block puzzle, in the order
// 64, 100, 93: each starts from the save the link before it leaves, written
// by tools/chain (the whole game won, the figure on the House 01 square).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace game_test {

namespace {

struct ExtraReplay {
    const char* name;                  // levels/<name>.input, from levels/<name>.sol
    int frames;
    std::vector<int> scenes;           // switched to, in order
    std::vector<const char*> made;     // script classes the run made
    const char* square;                // "Previous Scene" of the save it leaves; null: as it started
    int coins;                         // "Total Coin" gained
};

const std::vector<ExtraReplay> kReplays = {
    {"64", 9500, {44, 64, 49, 64, 50, 64, 50, 64, 51, 64, 44},
     {"scripts.SceneEvents_64", "scripts.SceneEvents_49", "scripts.SceneEvents_50", "scripts.SceneEvents_51",
      "scripts.Design_579_579_CoinDodgersGeneralBehaviour", "scripts.ActorEvents_1051", "scripts.Design_911_911"},
     nullptr, 0},
    // The three coins before the pit are picked up again.
    {"93", 4000, {44, 24, 93, 24}, {"scripts.SceneEvents_93"}, "Prologue", 3},
    {"100", 6500, {44, 86, 44, 86, 85, 79, 100, 44}, {"scripts.SceneEvents_86", "scripts.SceneEvents_100"}, nullptr, 0},
};

// The attributes of progress that none of these scenes changes in the save.
const char* const kProgress[] = {"Total Neko", "Total Tapes", "Total Bones"};

// A replay's starting save, read as the program reads its own.
SaveFile startingSave(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("extras-save-" + name);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(levelFile(name, ".sol"), ProgramRun::saveFileIn(folder),
                               std::filesystem::copy_options::overwrite_existing);
    SaveFile save = readSave(folder);
    std::filesystem::remove_all(folder);
    return save;
}

class ExtraReplays : public testing::TestWithParam<ExtraReplay> {};

} // namespace

TEST_P(ExtraReplays, ReachTheSceneByControlsAndLeaveTheProgressAsItWas)
{
    const ExtraReplay& r = GetParam();
    const ProgramRun run = ProgramRun::play(
        {.input = levelFile(r.name, ".input"), .save = levelFile(r.name, ".sol"), .frames = r.frames});
    ASSERT_TRUE(playedCleanly(run, r.scenes));
    for (const char* cls : r.made) EXPECT_TRUE(run.made(cls)) << cls;

    const SaveFile after = run.save(), before = startingSave(r.name);
    ASSERT_TRUE(after.data) << run.saveFile();
    ASSERT_TRUE(before.data) << r.name << ".sol";
    // The chain's saves: the game is won and its cats are found.
    EXPECT_EQ(before.count("Game List", "Game Complete"), 1);
    for (const char* total : kProgress) EXPECT_EQ(after.number(total), before.number(total)) << total;
    EXPECT_EQ(after.number("Total Coin"), before.number("Total Coin") + r.coins);
    EXPECT_EQ(after.get("Previous Scene").toString(),
              r.square ? std::string(r.square) : before.get("Previous Scene").toString());
    EXPECT_EQ(after.count("Game List", "Prologue Beat"), 1);
}

INSTANTIATE_TEST_SUITE_P(Extras, ExtraReplays, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<ExtraReplay>& i) { return "Replay" + std::string(i.param.name); });

} // namespace game_test
