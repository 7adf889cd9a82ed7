// The cave levels' replays played on the real program: each continues from
// the title on its starting save (the save of the whole game's chain link
// before it, tests/data/game/chain.txt), walks the map to the level's
// square, plays the level by its controls, room to room, to the goal, lets
// the map play the reveal and enters the square again, which saves what it
// recorded. Cave 01 SECRET's run passes Neko33's ledge again, the cat
// already held from Cave 01 LEFT's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ProgramRun.h"

namespace game_test {

namespace {

struct Replay {
    int scene;
    int frames;
    std::vector<int> scenes;           // switched to, in order
    std::vector<const char*> flags;    // in the saved "Game List", once each
    const char* square;                // "Previous Scene"
};

const Replay kReplays[] = {
    {29, 4800, {44, 24, 29, 24, 29}, {"Neko36", "Neko37", "Neko38", "Tape13", "Cave 02 Beat"}, "Cave 02"},
    {117, 6300, {44, 24, 117, 118, 24, 117}, {"Neko33", "Tape12", "Cave 01 LEFT"}, "Cave 01 Left"},
    {119, 8400, {44, 24, 119, 120, 24, 119}, {"Neko35", "Neko34", "Cave 01 RIGHT"}, "Cave 01 Right"},
    {30, 7500, {44, 24, 117, 30, 24, 117}, {"Neko33", "Cave 01 SECRET"}, "Cave 01 Left"},
};

} // namespace

TEST(CaveReplay, EachIsPlayedToItsGoalAndTheMapRecordsIt)
{
    for (const Replay& r : kReplays) {
        SCOPED_TRACE(r.scene);
        const ProgramRun run =
            ProgramRun::play({.input = levelInput(r.scene), .save = levelSave(r.scene), .frames = r.frames});
        ASSERT_TRUE(playedCleanly(run, r.scenes));
        ASSERT_TRUE(backOnTheMap(run, r.square)) << "after the reveal";
        const SaveFile save = run.save();
        for (const char* flag : r.flags) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    }
}

} // namespace game_test
