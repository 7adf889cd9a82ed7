// The field levels, their secret area and the first forest played by
// controls on the real program: each replay (tests/data/game/levels/<scene
// ID>.input) starts from the title with the save beside it (<scene ID>.sol),
// continues to the map, walks to the level's square, enters, plays the level
// to its goal (or its way out) and returns to the map, which plays the
// level's reveal. Checked as the save shows it: the flags the level records
// and the cats and tapes collected are in "Game List", the reveal was played
// ("Cutscene" back to "Blank"), nothing was complained about, and the save
// each replay leaves is the one the next replay of the chain starts from.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace game_test {

namespace {

struct Replay {
    int scene;
    int frames;
    std::vector<int> scenes;          // switched to, in order, after the title
    std::vector<std::string> flags;   // in the saved "Game List" afterwards, once each
    int next;                         // the replay that starts from the save this one leaves; 0: none
};

void PrintTo(const Replay& r, std::ostream* os) { *os << "scene " << r.scene; }

const Replay kReplays[] = {
    // Field 01 to its goal; the map plays "Field 01 CUT", which records "Field 01 Beat".
    {1, 5000, {24, 1, 24}, {"Field 01 Beat", "Neko01", "Neko02", "Neko03", "Neko07", "Neko32"}, 109},
    // Field 01 again, down through its wooden floor into the secret area, out with the tape.
    {109, 3400, {24, 1, 109, 24}, {"Field 01 Beat", "Neko01", "Neko02", "Neko03", "Tape01"}, 0},
};

class FieldForestReplay : public testing::TestWithParam<Replay> {};

} // namespace

TEST_P(FieldForestReplay, PlaysTheLevelToItsEndAndBackToTheMap)
{
    const Replay& c = GetParam();
    const ProgramRun run =
        ProgramRun::play({.input = levelInput(c.scene), .save = levelSave(c.scene), .frames = c.frames});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    std::vector<int> expected = {44};
    expected.insert(expected.end(), c.scenes.begin(), c.scenes.end());
    EXPECT_EQ(run.scenes(), expected) << run.out;
    EXPECT_THAT(run.complaints(), testing::IsEmpty());

    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const std::string& flag : c.flags) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    // The map played the reveal to its end (it saves "Blank" with the flag it pushes).
    EXPECT_EQ(save.get("Cutscene").toString(), "Blank");
    EXPECT_FALSE(save.get("Checkpoint").toBool());

    if (c.next) {
        // The chain: the next replay starts from exactly this save.
        EXPECT_EQ(fw::Files::readText(run.saveFile().string()), fw::Files::readText(levelSave(c.next).string()))
            << levelSave(c.next) << " is not the save that " << levelInput(c.scene) << " leaves";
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

INSTANTIATE_TEST_SUITE_P(Levels, FieldForestReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<Replay>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

} // namespace game_test
