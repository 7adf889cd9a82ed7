// The temple's ten challenge rooms as their sources draw them
// (content/scenes): each keeps the actors and regions its room script
// addresses, leaves room above its highest ledge for a full jump, and the
// road through them rises, the last rooms asking the widest jumps and
// holding the most creatures. That every room is won is the temple's replay
// (TempleReplaysTest.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kScenes = fs::path(YORVANE_TEST_DATA).parent_path().parent_path() / "content/scenes";

// Creature types a room may hold: kappa, tanuki, hopping thief, mud
// creature, one-eyed boy, punching yokai and the temple's pursuer.
const std::set<int> kCreatures = {3601, 3602, 3603, 3604, 3605, 3606, 12402};

struct Room {
    std::string file;
    std::vector<std::string> grid;  // the walking layer's rows
    std::map<char, int> types;      // legend character -> actor type
    std::map<char, int> aids;       // legend character -> named actor
    std::set<int> actorAids;        // hand-written actors
    std::vector<int> actorTypes;    // their types
    std::set<int> regions;
};

Room load(const std::string& file)
{
    Room room;
    room.file = file;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file((kScenes / file).c_str());
    EXPECT_TRUE(parsed) << file << ": " << parsed.description();
    const pugi::xml_node scene = doc.document_element().child("scene");
    room.types = {{'k', 3601}, {'^', 2116}, {'L', 8052}, {'|', 123}, {'P', 0}, {'o', 3301}};
    for (const pugi::xml_node& a : scene.child("legend").children("actor")) {
        const char c = a.attribute("char").value()[0];
        room.types[c] = a.attribute("id").as_int();
        if (a.attribute("aid")) room.aids[c] = a.attribute("aid").as_int();
    }
    for (const pugi::xml_node& g : scene.children("grid"))
        if (std::string(g.attribute("layer").value()) == "0") {
            std::istringstream rows(g.text().get());
            for (std::string row; std::getline(rows, row);) {
                row.erase(0, row.find_first_not_of(' '));
                if (!row.empty()) room.grid.push_back(row);
            }
        }
    for (const pugi::xml_node& a : scene.child("actors").children("actor")) {
        room.actorAids.insert(a.attribute("aid").as_int());
        room.actorTypes.push_back(a.attribute("id").as_int());
    }
    for (const pugi::xml_node& r : scene.child("regions").children("region")) room.regions.insert(r.attribute("id").as_int());
    EXPECT_FALSE(room.grid.empty()) << file;
    return room;
}

bool placed(const Room& room, int aid)
{
    if (room.actorAids.count(aid)) return true;
    for (const auto& [c, a] : room.aids)
        if (a == aid)
            for (const std::string& row : room.grid)
                if (row.find(c) != std::string::npos) return true;
    return false;
}

bool solid(char c) { return c == '#' || c == 'X' || c == '='; }

// The widest run of columns whose floor is open (water or lava, or nothing)
// with nothing to stand on above it: the widest gap a jump must clear.
int widestGap(const Room& room)
{
    const std::string& floor = room.grid.back();
    int widest = 0, run = 0;
    for (size_t c = 1; c + 1 < floor.size(); ++c) {
        bool open = !solid(floor[c]);
        for (size_t r = 0; open && r + 1 < room.grid.size(); ++r) open = !solid(room.grid[r][c]);
        run = open ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

int creatures(const Room& room)
{
    int n = 0;
    for (const std::string& row : room.grid)
        for (char c : row) {
            const auto t = room.types.find(c);
            if (t != room.types.end() && kCreatures.count(t->second)) ++n;
        }
    for (int type : room.actorTypes) n += kCreatures.count(type) ? 1 : 0;
    return n;
}

// The rooms in the order of their doors.
const struct {
    const char* file;
    int player, goal, yokai;
    std::vector<int> regions;
} kRooms[] = {
    {"66-temple-room-01.xml", 27, 144, 154, {1}},     {"67-temple-room-02.xml", 27, 280, 281, {1}},
    {"68-temple-room-03.xml", 27, 381, 382, {1}},     {"69-temple-room-04.xml", 27, 463, 466, {1}},
    {"14-temple-room-05.xml", 1, 685, 774, {0, 2}},   {"70-temple-room-06.xml", 27, 571, 580, {1}},
    {"104-temple-room-07.xml", 24, 191, 190, {0, 1}}, {"90-temple-room-08.xml", 27, 696, 772, {1, 2}},
    {"91-temple-room-09.xml", 27, 441, 0, {1}},       {"81-temple-room-10.xml", 1, 0, 0, {0, 1}},
};

} // namespace

TEST(TempleRooms, EachKeepsTheActorsAndRegionsItsScriptAddresses)
{
    for (const auto& r : kRooms) {
        const Room room = load(r.file);
        for (int aid : {r.player, r.goal, r.yokai}) {
            if (aid == 0) continue;
            EXPECT_TRUE(placed(room, aid)) << r.file << ": actor " << aid;
        }
        for (int region : r.regions) EXPECT_TRUE(room.regions.count(region)) << r.file << ": region " << region;
    }
    const Room other = load("103-temple-room-05-new.xml");
    for (int aid : {27, 144, 425}) EXPECT_TRUE(placed(other, aid)) << "05 NEW: actor " << aid;
    EXPECT_TRUE(other.regions.count(1));
}

TEST(TempleRooms, EachLeavesRoomAboveItsHighestLedgeForAFullJump)
{
    // A full jump lifts her feet under three cells and she stands more than a
    // cell tall: four open rows above the highest thing she stands on keep
    // her head in the room. Room 08 is left out: its walls are as high as
    // the tops of the lifts that carry her onto them, heights its room
    // script gives.
    std::vector<std::string> files;
    for (const auto& r : kRooms)
        if (std::string(r.file) != "90-temple-room-08.xml") files.push_back(r.file);
    files.push_back("103-temple-room-05-new.xml");
    for (const std::string& file : files) {
        const Room room = load(file);
        size_t highest = room.grid.size();
        for (size_t r = 0; r < room.grid.size() && highest == room.grid.size(); ++r)
            for (size_t c = 1; c + 1 < room.grid[r].size(); ++c)
                if (solid(room.grid[r][c])) highest = r;
        EXPECT_GE(highest, 4u) << file;
    }
}

TEST(TempleRooms, TheLastRoomsAskTheWidestJumpsAndHoldTheMostCreatures)
{
    std::vector<int> gaps, counts;
    for (const auto& r : kRooms) {
        const Room room = load(r.file);
        gaps.push_back(widestGap(room));
        counts.push_back(creatures(room));
    }
    // Rooms 09 and 10 are the end game: wider gaps than any room before them
    // (the open levels' pits are at most five cells), taken at a run.
    for (size_t last : {8u, 9u}) {
        EXPECT_GE(gaps[last], 6) << kRooms[last].file;
        for (size_t i = 0; i < 8; ++i) EXPECT_GT(gaps[last], gaps[i]) << kRooms[last].file << " against " << kRooms[i].file;
    }
    // Room 10 holds the most creatures, room 01 none.
    for (size_t i = 0; i < 9; ++i) EXPECT_GE(counts[9], counts[i]) << kRooms[i].file;
    EXPECT_GT(counts[9], counts[1]);
    EXPECT_EQ(counts[0], 0);
}

} // namespace game_test
