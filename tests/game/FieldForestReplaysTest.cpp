// The field levels, their secret area and the first forest played by
// controls on the real program, and the two secret gates reached again:
// each replay (tests/data/game/levels/<scene ID>.input, the secrets'
// <scene ID>-secret.input) starts from the title with the save beside it (.sol),
// continues to the map, walks to the level's square, enters, plays the level
// to its goal (or its way out) and returns to the map, which plays the
// level's reveal. Checked as the save shows it: the flags the level records
// and the cats and tapes collected are in "Game List", the reveal was played
// ("Cutscene" back to "Blank"), nothing was complained about, and the save
// each replay leaves is the one the next replay of the chain starts from.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace game_test {

namespace {

struct Replay {
    const char* name; // tests/data/game/levels/<name>.input and .sol
    int frames;
    std::vector<int> scenes;          // switched to, in order, after the title
    std::vector<std::string> flags;   // in the saved "Game List" afterwards, once each
    const char* next;                 // the replay that starts from the save this one leaves; none: ""
};

void PrintTo(const Replay& r, std::ostream* os) { *os << r.name; }

const Replay kReplays[] = {
    // Field 01 to its goal; the map plays "Field 01 CUT", which records "Field 01 Beat".
    {"1", 5000, {24, 1, 24}, {"Field 01 Beat", "Neko01", "Neko02", "Neko03", "Neko07", "Neko32"}, "109"},
    // Field 01 again, down through its wooden floor into the secret area, out with the tape.
    {"109", 3400, {24, 1, 109, 24}, {"Field 01 Beat", "Neko01", "Neko02", "Neko03", "Tape01"}, "12"},
    // Field 02 to its goal, past both risers, the coin gate and the three traps; "Field 02 CUT".
    {"12", 7600, {24, 12, 24}, {"Field 02 Beat", "Neko04", "Neko05", "Neko06", "Tape02"}, "9"},
    // Forest 01 to its goal, over the river's planks, up the tree to the tape, the crate onto the switch.
    {"9", 5800, {24, 9, 24}, {"Forest 01 Beat", "Neko08", "Neko09", "Neko10", "Tape03"}, "12-secret"},
    // Field 02 again, up the pillar and along the canopy to its secret gate; "Field 02 SECRET CUT".
    {"12-secret", 5900, {24, 12, 24}, {"Field 02 SECRET", "Field 02 Beat", "Tape02"}, "9-secret"},
    // Forest 01 again, from the tall tree's top along the canopy to its secret gate; "Forest 01 SECRET CUT".
    {"9-secret", 4300, {24, 9, 24}, {"Forest 01 SECRET", "Forest 01 Beat", "Field 02 SECRET", "Tape03"}, ""},
};

class FieldForestReplay : public testing::TestWithParam<Replay> {};

} // namespace

TEST_P(FieldForestReplay, PlaysTheLevelToItsEndAndBackToTheMap)
{
    const Replay& c = GetParam();
    const ProgramRun run = ProgramRun::play(
        {.input = levelFile(c.name, ".input"), .save = levelFile(c.name, ".sol"), .frames = c.frames});
    std::vector<int> expected = {44};
    expected.insert(expected.end(), c.scenes.begin(), c.scenes.end());
    ASSERT_TRUE(playedCleanly(run, expected));
    // The map played the reveal to its end (it saves "Blank" with the flag it pushes).
    ASSERT_TRUE(backOnTheMap(run, nullptr));

    const SaveFile save = run.save();
    for (const std::string& flag : c.flags) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_FALSE(save.get("Checkpoint").toBool());

    if (*c.next) {
        // The chain: the next replay starts from exactly this save.
        EXPECT_EQ(fw::Files::readText(run.saveFile().string()), fw::Files::readText(levelFile(c.next, ".sol").string()))
            << levelFile(c.next, ".sol") << " is not the save that " << levelFile(c.name, ".input") << " leaves";
    }
}

// The chain's first save is the one a new game leaves on the map after the
// prologue: the play-through's opening, up to the map, makes it.
TEST(FieldForestReplays, TheFirstSaveIsTheOneANewGameLeavesAfterThePrologue)
{
    const ProgramRun run = ProgramRun::play(
        {.input = std::filesystem::path(YORVANE_TEST_DATA) / "game/playthrough.input", .frames = 4800});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    EXPECT_EQ(run.scenes().back(), 24);
    EXPECT_EQ(fw::Files::readText(run.saveFile().string()), fw::Files::readText(levelSave(1).string()));
}

// Field 01 played to its statue (6 coins), then onto the spikes: the level
// restarts with her at the statue and the 6 coins she had there, and the
// goal gate saves them with the 9 she collects after it.
TEST(FieldForestReplays, ARestartAtTheStatueKeepsTheCoinsSavedThere)
{
    const ProgramRun run = ProgramRun::play({.input = levelFile("1-checkpoint", ".input"),
                                             .save = levelFile("1-checkpoint", ".sol"),
                                             .frames = 4200,
                                             .env = {{"YORVANE_PROBE", "50"}}});
    ASSERT_TRUE(playedCleanly(run, {44, 24, 1, 1}));
    // After the restart she stands at the statue (x 1536) until she walks on.
    const size_t restart = run.out.rfind("Switching to scene 1");
    ASSERT_NE(restart, std::string::npos);
    EXPECT_NE(run.out.find("type 0 at 1542.0,215.9 v 0.0,0.0 Idle Right", restart), std::string::npos) << run.out;

    const SaveFile save = run.save();
    EXPECT_EQ(save.number("Saved Coins"), 6);
    EXPECT_EQ(save.number("Coin"), 6 + 9);
    EXPECT_EQ(save.get("Cutscene").toString(), "Field 01 CUT") << "the goal saved";
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldForestReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<Replay>& info) {
                             std::string n = std::string("Scene") + info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace game_test
