// The three towns played on the real program from replays of controls
// (tests/data/game/levels/<scene ID>.input), each from the save it starts
// from (<scene ID>.sol), as links of the whole game's chain
// (tests/data/game/chain.txt, whose tools/chain writes each starting save
// from the save the link before leaves; FullGameTest checks them):
//   33.sol  left by 8.input (Sea 02): Town 02's street, its cats and tape,
//           the quest items "NPC Scale" and "NPC Hat", the goal;
//   71.sol  left by 33.input: Town01 twice, once through its street (cats,
//           tape, "NPC Farm", "NPC Hand") to the goal, once back through the
//           secret gate behind the start;
//   72.sol  left by 71.input: Town 03, where the stuck townsperson is freed
//           and the four townsfolk, given what they asked for, hand over
//           their rewards.
// And one way out of the chain: 96.input, from the save 71.input leaves,
// plays Town 03 up to the river god, then climbs the ledge and the stone
// shelf past him into the strange figure, to the glitch screen, which takes the cats, saves and ends the program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "framework/system/Files.h"

namespace game_test {

namespace {

struct TownReplay {
    const char* name;
    int scene;
    int frames;
    std::vector<int> scenes;        // the scenes switched to, in order
    std::vector<std::string> flags; // each once in the saved "Game List" afterwards
    const char* square;             // "Previous Scene" afterwards
    std::vector<std::string> made;  // classes the run must have made besides the town's script
};

const TownReplay kTowns[] = {
    {"TownTwo", 33, 4200, {44, 24, 33, 24}, {"Town 02 Beat", "NPC Scale", "NPC Hat", "Neko20", "Neko21", "Neko22", "Tape07"},
     "Town 02", {"scripts.Design_228_228_GoalHit"}},
    {"TownOne", 71, 9500, {44, 24, 71, 24, 71, 24},
     {"Town 01 Beat", "Town 01 SECRET", "NPC Farm", "NPC Hand", "Neko17", "Neko18", "Neko19", "Tape06"}, "Town 01",
     {"scripts.Design_228_228_GoalHit"}},
    // The rewards wait out of reach above the street: only their givers,
    // thanked, move them onto the heroine, with a puff (type 2340) where
    // each is handed over.
    {"TownThree", 72, 9500, {44, 24, 72, 24}, {"Town 03 Beat", "Neko23", "Neko24", "Neko25", "Tape08"}, "Town 03",
     {"scripts.ActorEvents_2340"}},
};

class TownReplays : public testing::TestWithParam<TownReplay> {};

TEST_P(TownReplays, PlaysThroughTheTownAndBackToTheMap)
{
    const TownReplay& c = GetParam();
    const ProgramRun run = ProgramRun::play({.input = levelInput(c.scene), .save = levelSave(c.scene), .frames = c.frames});
    ASSERT_TRUE(playedCleanly(run, c.scenes));
    ASSERT_TRUE(backOnTheMap(run, c.square));
    const SaveFile save = run.save();
    for (const std::string& flag : c.flags) EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    EXPECT_TRUE(run.made("scripts.SceneEvents_" + std::to_string(c.scene)));
    for (const std::string& name : c.made) EXPECT_TRUE(run.made(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Towns, TownReplays, testing::ValuesIn(kTowns),
                         [](const testing::TestParamInfo<TownReplay>& i) { return i.param.name; });

// The strange figure at the end of Town 03's stone shelf, climbed to on
// purpose, leads to the glitch screen,
// which takes every cat from the save, records the theft and ends the
// program by itself ten seconds later. Its noise fills every sound channel,
// one more each 300 ms, and then finds none free: the one complaint the
// screen makes by design.
TEST(TownThree, TheStrangeFigureLeadsToTheGlitchScreen)
{
    // The replay starts where Town 03's link does, from the save the game made.
    EXPECT_EQ(fw::Files::readText(levelSave(96).string()), fw::Files::readText(levelSave(72).string()))
        << "copy " << levelSave(72) << " to " << levelSave(96);
    const ProgramRun run = ProgramRun::play({.input = levelInput(96), .save = levelSave(96), .frames = 7600});
    ASSERT_TRUE(playedCleanly(run, {44, 24, 72, 96}, {"No channels available to loop sound"}));
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data);
    EXPECT_EQ(save.count("Game List", "Cats Stolen"), 1);
    for (const char* cat : {"Neko01", "Neko20", "Neko17"}) EXPECT_EQ(save.count("Game List", cat), 0) << cat;
    EXPECT_EQ(save.number("Total Neko"), 0);
    // What the town recorded before the figure's save stays.
    EXPECT_EQ(save.count("Game List", "Town 03 Beat"), 1);
    EXPECT_TRUE(run.made("scripts.SceneEvents_96"));
}

} // namespace

} // namespace game_test
