// The shops and the hint cave played by their replays on the real program
// (tests/data/game/levels/<name>.input, each from the save beside it,
// <name>.sol): from the title's "continue" to the map, along the roads to
// the square, through the scene by the controls alone and back to the map.
// Checked: no complaint, the scenes in order, what the purchases cost and
// left in "Item List", the cats and tapes with their flags in the saved
// "Game List" and their counts, the tapes played, and the classes the
// scenes run.
//
// Where the saves come from: they are links of the chain of replays
// (tests/data/game/chain.txt), each the save the link before it leaves
// (Mountain02's replay, 36, for the first), written by tools/chain and
// checked by FullGameTest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace game_test {

namespace {

struct StoreReplay {
    const char* name;                  // levels/<name>.input, from levels/<name>.sol
    int frames;
    std::vector<int> scenes;           // switched to, in order
    const char* square;                // "Previous Scene" of the save it leaves
    std::vector<const char*> held;     // in the saved "Game List", once each
    std::vector<const char*> items;    // in the saved "Item List", once each
    double spent;                      // coins the replay spends
    int cats, tapes;                   // cats and tapes it collects
    std::vector<const char*> classes;  // classes it makes
};

const std::vector<StoreReplay> kReplays = {
    // The lantern (100), the cat (50), the tape (10) and the bone (500).
    {"76", 4000, {44, 24, 76, 24}, "Item Store", {"Visited Tesso", "Neko58", "Tape26", "Bone04"}, {"Lantern"}, 660, 1, 1,
     {"scripts.SceneEvents_76", "scripts.Design_84_84", "scripts.Design_213_213"}},
    // Asked until Onibaba attacks, asked again on a second visit until she
    // pulls the heroine inside, where the pause menu shows the lantern.
    {"77", 9600, {44, 24, 77, 24, 77, 80, 24}, "Hint", {"Visited Onibaba", "Tape27"}, {"Lantern"}, 0, 0, 1,
     {"scripts.SceneEvents_77", "scripts.ActorEvents_1319", "scripts.SceneEvents_80", "scripts.Design_910_910",
      "scripts.ActorEvents_1664", "scripts.ActorEvents_1692"}},
    // The cursed pepper, for nothing; the lantern's row is sold out.
    {"116", 2800, {44, 24, 116, 24}, "Secret Shop", {"Visited Akaname"}, {"Lantern", "Cursed Pepper"}, 0, 0, 0,
     {"scripts.SceneEvents_116"}},
    // The keeper picks up the store's tape; the Sound Test opens and plays
    // four tapes; on the Dance Floor the lantern, used from the pause menu,
    // lights the floor, and the two golden cats are caught by jumps.
    {"75", 7700, {44, 24, 75, 73, 75, 108, 75, 24}, "Record Store",
     {"Visited Futakuchi", "Neko59", "Neko60", "Tape28"}, {"Cursed Pepper"}, 0, 2, 1,
     {"scripts.SceneEvents_75", "scripts.SceneEvents_73", "scripts.Design_875_875_PlayTape",
      "scripts.SceneEvents_108", "scripts.ActorEvents_2340"}},
};

const ProgramRun& runOf(const StoreReplay& r) { return replayOnce(r.name, r.frames); }

// The starting save, read as the program reads it.
SaveFile startOf(const StoreReplay& r)
{
    static std::map<std::string, SaveFile> saves;
    auto it = saves.find(r.name);
    if (it == saves.end()) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("yorvane-store-start-" + std::string(r.name));
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(levelFile(r.name, ".sol"), ProgramRun::saveFileIn(folder),
                                   std::filesystem::copy_options::overwrite_existing);
        it = saves.emplace(r.name, readSave(folder)).first;
        std::filesystem::remove_all(folder);
    }
    return it->second;
}

class StoreReplayTest : public testing::TestWithParam<StoreReplay> {};

} // namespace

TEST_P(StoreReplayTest, BuysAndCollectsByTheControlsAndReturnsToTheMap)
{
    const StoreReplay& r = GetParam();
    const ProgramRun& run = runOf(r);
    ASSERT_TRUE(playedCleanly(run, r.scenes));
    for (const char* name : r.classes) EXPECT_TRUE(run.made(name)) << name;

    const SaveFile start = startOf(r);
    const SaveFile save = run.save();
    ASSERT_TRUE(start.data) << levelFile(r.name, ".sol");
    ASSERT_TRUE(save.data) << run.saveFile();
    for (const char* flag : r.held) {
        EXPECT_EQ(start.count("Game List", flag), 0) << flag << " was held before";
        EXPECT_EQ(save.count("Game List", flag), 1) << flag;
    }
    for (const char* item : r.items) EXPECT_EQ(save.count("Item List", item), 1) << item;
    EXPECT_EQ(save.number("Total Coin"), start.number("Total Coin") - r.spent);
    EXPECT_EQ(save.number("Coins Spent"), start.number("Coins Spent") + r.spent);
    EXPECT_EQ(save.number("Total Neko"), start.number("Total Neko") + r.cats);
    EXPECT_EQ(save.number("Total Tapes"), start.number("Total Tapes") + r.tapes);
    EXPECT_EQ(save.get("Previous Scene").toString(), r.square);
    EXPECT_FALSE(save.get("Checkpoint").toBool());
}

INSTANTIATE_TEST_SUITE_P(Shops, StoreReplayTest, testing::ValuesIn(kReplays),
                         [](const testing::TestParamInfo<StoreReplay>& i) {
                             return "Replay" + std::string(i.param.name);
                         });

// The coins of Volcano 02 and Boss03 bring the chain to the Item Store
// with enough for the bone besides the rest: it is bought, counted among
// the bones, and the coins left are what the four purchases leave.
TEST(StoreReplays, TheBoneIsBoughtWithTheCoinsTheChainBringsToTheItemStore)
{
    const StoreReplay& itemStore = kReplays.front();
    const SaveFile start = startOf(itemStore);
    EXPECT_GE(start.number("Total Coin"), 660);
    const ProgramRun& run = runOf(itemStore);
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    const SaveFile save = run.save();
    EXPECT_EQ(save.count("Game List", "Bone04"), 1);
    EXPECT_EQ(save.number("Total Bones"), start.number("Total Bones") + 1);
}

// The Sound Test opens the tapes it plays: each is listed in "Tapes Played"
// once under its track, the Item Store's, the cave's and the Record
// Store's among them; the lantern was used up on the Dance Floor.
TEST(StoreReplays, TheSoundTestPlaysTheTapesTheChainCollected)
{
    const StoreReplay& recordStore = kReplays.back();
    const ProgramRun& run = runOf(recordStore);
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    const SaveFile save = run.save();
    for (const char* tape : {"580,Field 01 Music", "1640,Item Store Theme", "1642,Onibaba Cave Theme",
                             "1641,Record Store Theme"})
        EXPECT_EQ(save.count("Tapes Played", tape), 1) << tape;
    const fw::Dynamic played = save.get("Tapes Played");
    ASSERT_TRUE(played.isArray());
    EXPECT_EQ(played.asArray()->size(), 4u);
    EXPECT_EQ(save.count("Item List", "Lantern"), 0);
    EXPECT_EQ(save.count("Level Specific List", "Lantern Used"), 1);
}

} // namespace game_test
