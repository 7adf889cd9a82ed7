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

#include <algorithm>
#include <cstdio>
#include <iterator>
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
    int coins;                        // at least this many coins picked up on the way ("Total Coin" grows)
    std::vector<std::string> met;     // the creatures' classes drawn in her view on the way
};

const std::string kKappa = "scripts.Design_139_139_KappaBehaviour", kKozo = "scripts.Design_69_69_HitotsumeKozoWalking",
                  kPuncher = "scripts.Design_88_88", kDorotabo = "scripts.Design_313_313_DorotaboMovement";

const HouseReplay kHouses[] = {
    {"HouseDungeonOne", 87, 9400, {44, 24, 87, 24},
     {"Forest 02 Beat", "Neko51", "Neko52", "Neko53", "Tape19", "Bone05"}, "House 02", "27", 15, {kKappa, kDorotabo}},
    {"HouseTwoMain", 25, 7000, {44, 24, 25, 26, 24}, {"Forest 02 Beat", "House 02 Beat"}, "Forest 02", "15", 29,
     {kKappa, kKozo, kPuncher, kDorotabo}},
    {"HouseTwoMainAlt", 27, 6000, {44, 24, 27, 26, 24}, {"Forest 02 Beat", "House 02 Beat"}, "Forest 02", "25", 30,
     {kKappa, kKozo, kPuncher, kDorotabo}},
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
    for (const std::string& creature : c.met) EXPECT_TRUE(run.seen(creature)) << creature;
    // The coin trails of the way she takes: the coins saved at the end, less those of the starting save.
    const std::filesystem::path before = std::filesystem::temp_directory_path() / ("house-coins-" + std::string(c.name));
    std::filesystem::create_directories(before);
    std::filesystem::copy_file(levelSave(c.scene), ProgramRun::saveFileIn(before),
                               std::filesystem::copy_options::overwrite_existing);
    const SaveFile startSave = readSave(before);
    ASSERT_TRUE(startSave.data) << levelSave(c.scene);
    const double start = startSave.number("Total Coin");
    std::filesystem::remove_all(before);
    EXPECT_GE(save.number("Total Coin") - start, c.coins);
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
        {.input = levelInput(87), .save = levelSave(87), .frames = 9400, .env = {{"YORVANE_PROBE", "50"}}});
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

// The dungeon's side rooms are on the road: from room 26 the door on the
// ledge over the Dorotabo, then the rooms' own doors, take her through
// rooms 28 and 30 of the bottom floor and 23, 22, 21 and 20 of the floor
// above, past their spikes, kappas and Dorotabo, without a death and
// without reaching the band of the top floor where the foot's cutscene
// starts (walled off in room 22, which lies under it).
TEST(HouseDungeonReplay, TheSideRoomsDoorsLeadThroughTheirHazards)
{
    const ProgramRun run = ProgramRun::play({.input = levelFile("87-rooms", ".input"),
                                             .save = levelFile("87-rooms", ".sol"),
                                             .frames = 4600,
                                             .env = {{"YORVANE_PROBE", "10"}}});
    ASSERT_TRUE(playedCleanly(run, {44, 24, 87}));
    const auto at = dungeonPlaces(run.out);
    ASSERT_FALSE(at.empty()) << run.out;
    struct Room {
        int region;
        double x, y;
    };
    // The insides of the rooms (the scene's "Room" regions), 384 x 160, in the order she passes them.
    const Room rooms[] = {{28, 2368, 1472}, {30, 3392, 1472}, {23, 3392, 1088},
                          {22, 2848, 1088}, {21, 2304, 1088}, {20, 1664, 1088}};
    size_t next = 0;
    for (const auto& [x, y] : at) {
        EXPECT_FALSE(x > 3100 && x < 3180) << "in the band at " << x << "," << y;
        const Room& r = rooms[std::min(next, std::size(rooms) - 1)];
        if (next < std::size(rooms) && x >= r.x && x < r.x + 384 && y >= r.y && y < r.y + 160) ++next;
    }
    EXPECT_EQ(next, std::size(rooms)) << "never reached room " << rooms[std::min(next, std::size(rooms) - 1)].region;
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr(" Death"))) << "she died on the way";
    // She ends in room 20, at its left wall.
    EXPECT_LT(at.back().first, 1700);
    EXPECT_GT(at.back().second, 1088);
}

INSTANTIATE_TEST_SUITE_P(Houses, HouseReplays, testing::ValuesIn(kHouses),
                         [](const testing::TestParamInfo<HouseReplay>& i) { return std::string(i.param.name); });

} // namespace

} // namespace game_test
