// The caves are closed rooms of rock: each cave scene, loaded as the game
// loads it, has a rock wall at both ends from the ceiling to the floor, rock
// over nearly all of its width (open only where a shaft or a vault climbs
// out of the view, as over the wings' lifts), and under that rock room for a
// full jump: a player standing on any floor, step or one-way ledge has five
// clear cells over her feet (she rises about 104 pixels, her head 137 above
// her feet), so that no ceiling stops a jump her way needs. The one place
// where the rock comes lower is the rock that hangs low behind Cave 02's
// start, under which she walks to its secret gate.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Tile.h"

using brisane::Script;

namespace game_test {

namespace {

constexpr int CELL = 32;
constexpr int LEDGE_TYPE = 8050;     // the one-way ledge the grids' '=' places
constexpr int JUMP_ROOM = 5;         // clear cells over a standing place
constexpr double MOST_OPEN = 0.15;   // the share of columns a shaft or vault may leave open to the top

struct Cave {
    int scene;
    int lowRockFrom, lowRockTo;      // columns under rock that hangs low on purpose (none: -1)
};

const Cave kCaves[] = {
    {29, 1, 12}, {30, -1, -1}, {117, -1, -1}, {118, -1, -1}, {119, -1, -1}, {120, -1, -1},
};

class CaveRock : public GameFixture, public testing::WithParamInterface<Cave> {
protected:
    int rows = 0, cols = 0;
    bool rock(int row, int col) const
    {
        if (row < 0) return false;
        auto t = Script::getTileAt(row, col, 0, "0");
        return t && t->collisionID != -1;
    }
};

} // namespace

TEST_P(CaveRock, WallsAndCeilingCloseTheRoomAndLeaveRoomToJump)
{
    const Cave& cave = GetParam();
    start(cave.scene);
    rows = Script::getSceneHeight() / CELL;
    cols = Script::getSceneWidth() / CELL;
    ASSERT_GT(rows, JUMP_ROOM);

    for (int col : {0, cols - 1})
        for (int row = 0; row < rows - 1; ++row) EXPECT_TRUE(rock(row, col)) << "end wall, column " << col << " row " << row;

    // Standing places: the tops of rock with an open cell over them, and the one-way ledges.
    std::map<int, std::vector<int>> standing; // column -> rows
    for (int col = 0; col < cols; ++col)
        for (int row = 1; row < rows; ++row)
            if (rock(row, col) && !rock(row - 1, col)) standing[col].push_back(row);
    for (const auto& a : engine().allActors.values())
        if (a && a->typeID == LEDGE_TYPE) standing[int(a->getX()) / CELL].push_back(int(a->getY()) / CELL);

    int openToTheTop = 0;
    std::ostringstream cramped;
    for (int col = 0; col < cols; ++col) {
        bool roofed = false;
        for (int row = 0; row < rows - 1 && !roofed; ++row) roofed = rock(row, col);
        if (!roofed) ++openToTheTop;
        if (col >= cave.lowRockFrom && col <= cave.lowRockTo) continue;
        for (int floor : standing[col]) {
            int clear = 0;
            while (clear < floor && !rock(floor - 1 - clear, col)) ++clear;
            if (clear < floor && clear < JUMP_ROOM) cramped << " column " << col << " row " << floor << " (" << clear << ")";
        }
    }
    EXPECT_LE(openToTheTop, int(cols * MOST_OPEN)) << "columns without rock over them, of " << cols;
    EXPECT_TRUE(cramped.str().empty()) << "less than a jump's room under the rock at" << cramped.str();
}

INSTANTIATE_TEST_SUITE_P(Caves, CaveRock, testing::ValuesIn(kCaves),
                         [](const testing::TestParamInfo<Cave>& i) { return std::to_string(i.param.scene); });

} // namespace game_test
