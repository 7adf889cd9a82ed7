// The forest and sea levels played on the real program from replays of
// controls (tests/data/game/levels/<scene ID>.input), each from the save it
// starts from (<scene ID>.sol): from the title on to the map, along the roads
// to the level's square, into the level, through it (a pit jumped, a
// creature passed, the checkpoint touched) to its goal, and back to the map,
// which plays the level's path reveal and records its flag.
//
// Where the starting saves come from: each is a link of the whole game's
// chain (tests/data/game/chain.txt), written by tools/chain from the save
// the link before leaves, and FullGameTest checks them all;
// ChainedSavesAreThoseTheirReplaysLeave below checks the two handed on
// inside this group (82 to 15, 4 to 8).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ProgramRun.h"
#include "engine/behavior/Script.h"
#include "framework/rt/Dynamic.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

// One level's replay and what it must leave behind.
struct Replay {
    int scene;
    int frames;
    std::vector<int> scenes;           // the scenes switched to, in order
    const char* beaten;                // the flag the map's reveal records
    std::vector<std::string> found;    // cats and tapes taken
    const char* square;                // "Previous Scene" afterwards
    const char* nextSave;              // the level whose starting save this run leaves ("" none)
    const char* pause = "scripts.Design_75_75_Pause"; // the level's pause menu, which the replay meets
};

const Replay kReplays[] = {
    {82, 10500, {44, 24, 82, 83, 82, 24}, "Forest 03 Beat", {"Neko11", "Neko12", "Neko13", "Tape04"}, "Forest 03", "15"},
    {15, 8000, {44, 24, 15, 24}, "Forest 02 Beat", {"Neko14", "Neko15", "Neko16", "Tape05"}, "Forest 02", ""},
    {4, 7000, {44, 24, 4, 24}, "Sea 01 Beat", {"Neko26", "Neko27", "Neko28", "Tape09"}, "Sea 01", "8",
     "scripts.Design_1230_1230"},
    {8, 6500, {44, 24, 8, 24}, "Sea 02 Beat", {"Neko29", "Neko30", "Neko31", "Tape10"}, "Sea 02", ""},
};

class ForestSeaReplay : public testing::TestWithParam<Replay> {};

TEST_P(ForestSeaReplay, PlaysToTheGoalAndTheMapRecordsTheReveal)
{
    const Replay& c = GetParam();
    const ProgramRun run = ProgramRun::play({.input = levelInput(c.scene), .save = levelSave(c.scene), .frames = c.frames});
    ASSERT_TRUE(playedCleanly(run, c.scenes));
    // The goal left the reveal's key, and the map played it to its end: the
    // flag is in, the key is spent, the figure is back on the square.
    ASSERT_TRUE(backOnTheMap(run, c.square));
    const SaveFile save = run.save();
    EXPECT_EQ(save.count("Game List", c.beaten), 1) << c.beaten;
    for (const std::string& flag : c.found) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    // The checkpoint was given up at the goal; the level had its pause menu.
    EXPECT_FALSE(save.get("Checkpoint").toBool());
    EXPECT_TRUE(run.made(c.pause)) << c.pause;
    if (*c.nextSave) {
        // The save the next level's replay starts from is the one this run leaves.
        const fs::path next = levelSave(std::stoi(c.nextSave));
        EXPECT_EQ(fw::Files::readText(next.string()), fw::Files::readText(run.saveFile().string()))
            << "copy " << run.saveFile() << " to " << next;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ForestSeaReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<Replay>& i) { return "Scene" + std::to_string(i.param.scene); });

} // namespace

} // namespace game_test
