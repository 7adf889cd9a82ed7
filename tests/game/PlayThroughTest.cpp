// The real program played through from a fresh save folder by its scripted
// input (tests/data/game/playthrough.input): splash, title, new game,
// opening, prologue, world map, Field 01 with its coins, cats, creatures,
// raft and goal, the path reveal, a purchase in the Item Store, the temple entrance
// and hallway, the first door unlocked by the cats, room 1 played to its
// goal and back, and a quit from the hallway's pause menu; then a second start
// (continue.input) that continues from the save. Checked as a player would
// see it: the scenes in order, no complaint, and the save file's progress.
// The same play-through twice gives the same state fingerprint, output and
// save (Field 01's many sounds once ran out of channels at fixed 10 ms frames).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kInputs = fs::path(YORVANE_TEST_DATA) / "game";
constexpr int kPlayFrames = 13400, kContinueFrames = 1500;

// What the play-through collected and recorded, as every save after it holds it.
void expectTheProgress(const SaveFile& save)
{
    // Three coins in the prologue, fifteen in Field 01 and five on temple room
    // 1's stair, five spent on the Big Coin.
    EXPECT_EQ(save.number("Total Coin"), 18);
    EXPECT_EQ(save.number("Coins Spent"), 5);
    EXPECT_EQ(save.count("Item List", "Big Coin"), 1);
    // The five cats of Field 01, each counted once, opened the first door.
    EXPECT_EQ(save.number("Total Neko"), 5);
    for (const char* flag : {"Prologue Beat", "Neko01", "Neko02", "Neko03", "Neko07", "Neko32", "Field 01 Beat",
                             "Visited Tesso", "Temple Room One", "Temple 01 BEAT"})
        EXPECT_EQ(save.count("Game List", flag), 1) << flag;
}

class PlayThrough : public testing::Test {
protected:
    // One play-through for the whole suite: under the sanitizers it takes a while.
    static void SetUpTestSuite() { first_ = play(); }
    static void TearDownTestSuite() { first_.reset(); }
    static ProgramRun play() { return ProgramRun::play({.input = kInputs / "playthrough.input", .frames = kPlayFrames}); }
    static std::optional<ProgramRun> first_;
};

std::optional<ProgramRun> PlayThrough::first_;

} // namespace

TEST_F(PlayThrough, ANewGameGoesThroughEveryStretchInOrderWithoutAComplaint)
{
    const ProgramRun& r = *first_;
    // splash -> title -> opening -> prologue -> map -> Field 01 -> map (the
    // reveal) -> Item Store -> map -> temple entrance -> hallway -> room 1 ->
    // hallway -> map (quit).
    EXPECT_TRUE(playedCleanly(r, {44, 85, 79, 24, 1, 24, 76, 24, 78, 47, 66, 47, 24}));
}

TEST_F(PlayThrough, TheSaveHoldsTheCoinsThePurchaseAndTheFlags)
{
    ASSERT_TRUE(first_->exitedCleanly());
    const SaveFile save = first_->save();
    ASSERT_TRUE(save.data) << first_->saveFile();
    expectTheProgress(save);
    // The reveal was played on the map, the temple was the last square
    // entered and room 1 the last room saved from.
    EXPECT_EQ(save.get("Cutscene").toString(), "Blank");
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
    EXPECT_EQ(save.number("Previous Temple Room Number"), 1);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
}

TEST_F(PlayThrough, ASecondStartContinuesFromTheSaveWithTheProgressKept)
{
    ASSERT_TRUE(first_->exitedCleanly());
    const ProgramRun r =
        ProgramRun::play({.input = kInputs / "continue.input", .save = first_->saveFile(), .frames = kContinueFrames});
    // "continue" offered and chosen: straight to the map, where the figure
    // stands on the temple's square, whose scene the action enters.
    ASSERT_TRUE(playedCleanly(r, {44, 24, 78}));
    // Entering the square saved again: nothing of the progress was lost.
    const SaveFile save = r.save();
    expectTheProgress(save);
    EXPECT_EQ(save.get("Previous Scene").toString(), "House 01");
}

TEST_F(PlayThrough, PlayedTwiceItEndsInTheSameState)
{
    ASSERT_TRUE(first_->exitedCleanly());
    ASSERT_FALSE(first_->hash.empty());
    const ProgramRun r = play();
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_EQ(r.hash, first_->hash);
    EXPECT_EQ(r.scenes(), first_->scenes());
    // Every sound ended by the fixed clock, not by the mixer's real time:
    // the same output (no sound dropped for want of a channel) and the same save.
    EXPECT_EQ(r.out, first_->out);
    EXPECT_EQ(fw::Files::readText(r.saveFile().string()), fw::Files::readText(first_->saveFile().string()));
}

} // namespace game_test
