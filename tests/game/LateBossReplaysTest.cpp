// The late boss fights played by their replays on the real program
// (tests/data/game/levels/<scene ID>.input, each from the save beside it,
// <scene ID>.sol): from the title's "continue" to the map, along the roads
// to the fight's square or door, through the intro and the fight by the
// controls alone, and on to where the win leads. Checked: no complaint, the
// scenes in order, and the flags, bones and tapes in the saved "Game List".
//
// Where the saves come from: 89.sol, 41.sol and 95.sol are links of the
// chain of replays (tests/data/game/chain.txt): the saves Boss 01's replay
// (34), the Record Store's (75) and Boss04's (41) leave, written by tools/chain and
// checked by FullGameTest.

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
    const char* name;               // levels/<name>.input, from levels/<name>.sol
    int frames;
    std::vector<int> scenes;        // switched to, in order
    const char* square;             // "Previous Scene" of the save it leaves
    std::vector<const char*> held;  // in the saved "Game List", once each
    int bones;                      // its "Total Bones"
};

const std::vector<LateReplay> kReplays = {
    // A link of the chain of replays, after Boss 01's and Boss 02's: the
    // Boss House, its foot, its wheel yokai's hall and its bouncer's yard
    // (a tape each), then the Boss House Intro, whose cutscene leads into
    // Boss01's arena, left by the pause menu.
    {"89", 14000, {44, 24, 89, 24, 88, 34, 24}, "Boss 01", {"Boss 01 Beat", "Bone01", "Tape20", "Tape24", "Tape25"}, 3},
    // Through the Boss04 Intro door, walked from the Record Store, where the
    // shops before it leave the figure (the door keeps "Previous Scene");
    // the win leads to the festival, the credits and back to the title.
    {"41", 29500, {44, 24, 45, 41, 84, 98, 112, 44}, "Record Store", {"Boss 04 Beat", "Bone01", "Bone02", "Bone03", "Bone04"}, 5},
    // The Boss 04 square; the final blow leads to the ending, the festival,
    // the credits and back to the title.
    {"95", 30500, {44, 24, 97, 95, 101, 84, 98, 112, 44}, "Boss 04", {"Game Complete", "Bone01", "Bone02", "Bone03", "Bone04", "Tape23"}, 5},
};

const ProgramRun& runOf(const LateReplay& r) { return replayOnce(r.name, r.frames); }

class LateBossReplay : public testing::TestWithParam<LateReplay> {};

} // namespace

TEST_P(LateBossReplay, IsWonByTheControlsAndLeadsOnAsTheWinSays)
{
    const LateReplay& r = GetParam();
    const ProgramRun& run = runOf(r);
    ASSERT_TRUE(playedCleanly(run, r.scenes));
    for (int scene : r.scenes) {
        if (scene != 44 && scene != 24) {
            EXPECT_TRUE(run.made("scripts.SceneEvents_" + std::to_string(scene))) << scene;
        }
    }
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : r.held) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_EQ(save.get("Previous Scene").toString(), r.square);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
    EXPECT_EQ(save.number("Total Bones"), r.bones);
}

INSTANTIATE_TEST_SUITE_P(LateBosses, LateBossReplay, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<LateReplay>& i) {
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return "Replay" + n;
                         });

// Boss04's oni is met on the road: the replay's landing on its head touches
// it, and the boulders under its shelf are seen on their way down.
TEST(LateBossReplayBoss04, TheOniIsLandedOnAndItsBouldersAreSeen)
{
    const ProgramRun& run = replayOnce("41", 29500);
    EXPECT_TRUE(run.touched("scripts.Design_139_139_KappaBehaviour"));
    EXPECT_TRUE(run.seen("scripts.ActorEvents_2116"));
}

} // namespace game_test
