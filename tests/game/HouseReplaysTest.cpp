// The houses played on the real program from replays of controls
// (tests/data/game/levels/<scene ID>.input), each from the save it starts
// from (<scene ID>.sol): from the title on to the map, along the road to the
// house's square or door, into the house, through it to its end, and back to
// the map.
//
// The three are links of the chain of replays (tests/data/game/chain.txt),
// whose tools/chain writes each starting save from the save the link before
// leaves (FullGameTest checks them):
//   25.sol  left by 15.input (Forest 02): "Forest 02 Beat" opens the map's
//           "House 02 Main" door;
//   27.sol  left by 25.input: "House 02 Beat" opens the "House 02 Alt" door;
//   87.sol  left by 27.input: the "House 02" square, whose scene is House
//           Dungeon 01, opened by "Forest 02 Beat".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace game_test {

namespace {

struct HouseReplay {
    const char* name;
    int scene;
    int frames;
    std::vector<int> scenes;          // the scenes switched to, in order
    std::vector<std::string> flags;   // in the saved "Game List" afterwards
    const char* square;               // "Previous Scene" afterwards (a door of the map leaves it as it was)
    const char* from;                 // the replay whose save this one starts from
};

const HouseReplay kHouses[] = {
    {"HouseDungeonOne", 87, 8400, {44, 24, 87, 24},
     {"Forest 02 Beat", "Neko51", "Neko52", "Neko53", "Tape19", "Bone05"}, "House 02", "27"},
    {"HouseTwoMain", 25, 7000, {44, 24, 25, 26, 24}, {"Forest 02 Beat", "House 02 Beat"}, "Forest 02", "15"},
    {"HouseTwoMainAlt", 27, 6000, {44, 24, 27, 26, 24}, {"Forest 02 Beat", "House 02 Beat"}, "Forest 02", "25"},
};

class HouseReplays : public testing::TestWithParam<HouseReplay> {};

TEST_P(HouseReplays, PlaysThroughTheHouseAndBackToTheMap)
{
    const HouseReplay& c = GetParam();
    const ProgramRun run = ProgramRun::play({.input = levelInput(c.scene), .save = levelSave(c.scene), .frames = c.frames});
    ASSERT_TRUE(playedCleanly(run, c.scenes));
    ASSERT_TRUE(backOnTheMap(run, c.square));
    const SaveFile save = run.save();
    for (const std::string& flag : c.flags) EXPECT_GE(save.count("Game List", flag), 1) << flag;
    EXPECT_TRUE(run.made("scripts.Design_75_75_Pause"));
}

// The player's places in House Dungeon 01 as the run's probe printed them.
std::vector<std::pair<double, double>> dungeonPlaces(const std::string& out)
{
    std::vector<std::pair<double, double>> at;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        int frame = 0;
        double x = 0, y = 0;
        if (std::sscanf(line.c_str(), "probe %d scene 87 | type 0 at %lf,%lf", &frame, &x, &y) == 3) at.emplace_back(x, y);
    }
    return at;
}

// House Dungeon 01 records no flag of its own (its cats, tape and bone are
// the collectibles'): what shows that it was cleared is the way the player
// went. She climbed to the top floor, and the foot's defeat (the
// third bandage washed off) dropped her back to the bottom floor, from where
// she left by the map exit.
TEST(HouseDungeonReplay, ClimbsToTheTopFloorAndTheFootsDefeatDropsHerToTheBottom)
{
    const ProgramRun run = ProgramRun::play(
        {.input = levelInput(87), .save = levelSave(87), .frames = 8400, .env = {{"YORVANE_PROBE", "50"}}});
    ASSERT_TRUE(run.exitedCleanly()) << run.err;
    const auto at = dungeonPlaces(run.out);
    ASSERT_FALSE(at.empty()) << run.out;
    // The band at the top floor's right where the ceiling drops, then the drop
    // that the foot's defeat gives her, 1440 pixels down to the bottom floor.
    size_t band = 0;
    while (band < at.size() && !(at[band].first > 3100 && at[band].second < 200)) ++band;
    ASSERT_LT(band, at.size()) << "never in the band on the top floor";
    size_t dropped = band;
    while (dropped < at.size() && at[dropped].second < 1500) ++dropped;
    ASSERT_LT(dropped, at.size()) << "the foot was never beaten: she stayed above the bottom floor";
    EXPECT_LT(at.back().first, 720) << "she leaves by the goal before the map exit, at the bottom floor's left";
    // The house's bone is the first of the run, counted in the save.
    const SaveFile save = run.save();
    ASSERT_TRUE(save.data) << run.saveFile();
    EXPECT_EQ(save.number("Total Bones"), 1);
}

INSTANTIATE_TEST_SUITE_P(Houses, HouseReplays, testing::ValuesIn(kHouses),
                         [](const testing::TestParamInfo<HouseReplay>& i) { return std::string(i.param.name); });

} // namespace

} // namespace game_test
