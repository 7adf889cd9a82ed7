/*
 * Exercises a layer's tile grid: storing tiles in cells, drawing the cells in view, and choosing
 * autotile variants by comparing neighbours. setTileAt writes a cell and, unless its last argument
 * is false, refreshes the variants around it when an autotile is placed or removed. draw then
 * turns the visible cells into textured quads, using the stored variant and the tile's current
 * frame. The tests read the outcome from the graphics batches and from autotileData, whose index
 * is row * columns + column.
 */
#include <gtest/gtest.h>

#include <set>

#include "TileFixture.h"
#include "framework/display/Tilesheet.h"

using namespace brisane;

namespace {

class TileLayerTest : public brisane::test::TileFixture {
protected:
    // (column, row) of every tile drawn, in drawing order.
    static std::vector<std::pair<int, int>> cellsDrawn(const TileLayer& l, double cell = 32)
    {
        // Each tile is a quad of four vertices and the first is its top left corner, so one vertex
        // in four is enough: x 96 with a cell of 32 is column 3. At another scale the caller must
        // pass the scaled cell size.
        std::vector<std::pair<int, int>> out;
        for (const auto& b : l.graphics.batches())
            for (size_t i = 0; i + 3 < b.vertices.size(); i += 4)
                out.emplace_back(int(b.vertices[i].x / cell), int(b.vertices[i].y / cell));
        return out;
    }
    static void fill(TileLayer& l, const std::shared_ptr<Tile>& t)
    {
        // Passing false leaves autotileData untouched, so a test that needs variants afterwards
        // has to call updateAutotile itself.
        for (int r = 0; r < l.numRows; ++r)
            for (int c = 0; c < l.numCols; ++c) l.setTileAt(r, c, t, false);
    }
};

} // namespace

TEST_F(TileLayerTest, CellsOutsideTheGridAreIgnored)
{
    auto ts = tileset(1, 2);
    auto l = layer(3, 2);
    EXPECT_EQ(l->cells.size(), 6u);
    EXPECT_TRUE(l->noTiles);
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}}) {
        l->setTileAt(r, c, ts->tiles[0]);
        EXPECT_EQ(l->getTileAt(r, c), nullptr);
    }
    EXPECT_TRUE(l->noTiles);
    l->setTileAt(1, 2, nullptr);
    EXPECT_TRUE(l->noTiles); // an empty cell is no tile
    l->setTileAt(1, 2, ts->tiles[1]);
    EXPECT_FALSE(l->noTiles);
    EXPECT_EQ(l->getTileAt(1, 2), ts->tiles[1]);
    // A negative column count gives an empty grid, not a huge or negative size.
    EXPECT_EQ(std::make_shared<TileLayer>(1, 0, scene.get(), -4, 3)->cells.size(), 0u);
}

TEST_F(TileLayerTest, DrawingNeedsOneTilePlacedEver)
{
    auto ts = tileset(1, 1);
    auto l = layer(4, 4);
    // This rectangle is a marker: it disappears as soon as draw really runs and clears the
    // graphics.
    l->graphics.drawRect(0, 0, 5, 5);
    l->draw(0, 0);
    EXPECT_FALSE(l->graphics.empty()); // nothing placed yet: the old drawing stays
    l->setTileAt(0, 0, ts->tiles[0]);
    // Emptying the only cell does not bring back the untouched state. draw now runs, wipes the
    // marker and finds no tile to add.
    l->setTileAt(0, 0, nullptr);
    l->draw(0, 0);
    EXPECT_TRUE(l->graphics.empty());
}

TEST_F(TileLayerTest, DrawsTheVisibleWindowOfCells)
{
    auto ts = tileset(1, 1);
    struct Case {
        double scale;
        int cols, rows, x, y;
        int firstCol, lastCol, firstRow, lastRow;
    } cases[] = {
        {1, 100, 100, 0, 0, 0, 13, 0, 7},
        {1, 100, 100, -100, -40, 3, 16, 1, 8},
        {2, 100, 100, -128, 0, 2, 15, 0, 7},
        {1, 20, 10, -19 * 32, -9 * 32, 19, 19, 9, 9},
        {1, 20, 10, 100, 40, 3, 16, 1, 8}, // the offset's size counts, not its sign
    };
    // The 400 x 220 screen shows 12.5 by 6.875 tiles, and the window is 14 by 8 cells so that it
    // stays covered while the first cell is partly scrolled off. An offset of -100 starts at
    // column 100 / 32 = 3 and ends at 16. At scale 2 a cell is 64 pixels, so -128 starts at column
    // 2, and the window is still 14 columns wide. The grid's edge cuts it short, as at column 19.
    for (const Case& c : cases) {
        Engine::SCALE = c.scale;
        auto l = layer(c.cols, c.rows);
        fill(*l, ts->tiles[0]);
        l->draw(c.x, c.y);
        auto cells = cellsDrawn(*l, 32 * c.scale);
        std::set<int> cols, rows;
        for (auto [col, row] : cells) {
            cols.insert(col);
            rows.insert(row);
        }
        // Must stop the test here, since the sets' first and last elements are read below and an
        // empty set has none.
        ASSERT_FALSE(cells.empty());
        // The cells form a full block: each drawn column occurs in each drawn row.
        EXPECT_EQ(cells.size(), cols.size() * rows.size());
        EXPECT_EQ(*cols.begin(), c.firstCol);
        EXPECT_EQ(*cols.rbegin(), c.lastCol);
        EXPECT_EQ(*rows.begin(), c.firstRow);
        EXPECT_EQ(*rows.rbegin(), c.lastRow);
        EXPECT_EQ(cells.front(), (std::pair{c.firstCol, c.firstRow})); // row by row
    }
    // A window past the grid draws nothing.
    Engine::SCALE = 1;
    auto l = layer(4, 4);
    fill(*l, ts->tiles[0]);
    // 1000 / 32 gives row 31, far below the four rows of this grid.
    l->draw(0, -1000);
    EXPECT_TRUE(cellsDrawn(*l).empty());
}

TEST_F(TileLayerTest, DrawsEachTileFromItsSheet)
{
    auto ts = tileset(1, 2);
    auto animated = tile(*ts, 2, {100, 100});
    animated->loadAnimationPixels(std::make_shared<fw::BitmapData>(64, 32));
    animated->currFrame = 1;
    auto l = layer(3, 1);
    l->setTileAt(0, 0, ts->tiles[1]);
    l->setTileAt(0, 1, animated);
    l->setTileAt(0, 2, ts->tiles[0]);
    l->blendName = "MULTIPLY";
    animated->updateSource = true;
    l->draw(0, 0);
    const auto& batches = l->graphics.batches();
    // Sheet, strip and sheet again: the two plain tiles share a texture but are not merged across
    // the animated one, which keeps the drawing order.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, ts->tilesheet->image());
    EXPECT_EQ(batches[0].blend, fw::BlendMode::MULTIPLY);
    // Tile 1 is frame 1 of the padded sheet: x 35 of 136.
    EXPECT_FLOAT_EQ(batches[0].vertices[0].u, 35.0f / 136);
    EXPECT_EQ(batches[1].texture, animated->pixels);
    EXPECT_FLOAT_EQ(batches[1].vertices[0].u, 0.5f); // frame 1 of the strip
    EXPECT_FLOAT_EQ(batches[1].vertices[0].x, 32.0f);
    // The values are x, y and sheet frame: column 2 * 32 = 64, row 0, frame 0.
    EXPECT_EQ(ts->data, (std::vector<double>{64, 0, 0})); // the last plain tile drawn
    // Drawing the tile uses up its request for a new source frame.
    EXPECT_FALSE(animated->updateSource);
}

TEST_F(TileLayerTest, BlendNamesMapExactly)
{
    auto l = layer(1, 1);
    for (auto [name, flag] : {std::pair<const char*, int>{"ADD", fw::Tilesheet::TILE_BLEND_ADD},
                              {"MULTIPLY", fw::Tilesheet::TILE_BLEND_MULTIPLY},
                              {"SCREEN", fw::Tilesheet::TILE_BLEND_SCREEN},
                              {"multiply", 0},
                              {"NORMAL", 0},
                              {"null", 0}}) {
        // Names are matched with their case; an unknown one falls back to 0, plain blending.
        l->blendName = name;
        EXPECT_EQ(l->blendFlag(), flag) << name;
    }
}

TEST_F(TileLayerTest, AutotilesTakeTheFlagsOfDifferingNeighbours)
{
    auto ts = tileset(1, 1);
    auto other = tileset(2, 0);
    auto format = flagFormat();
    auto a = tile(*ts, 5, {0}, format);
    auto sameIdElsewhere = tile(*other, 5, {0}, format);

    auto l = layer(5, 5);
    l->setTileAt(2, 2, a);
    // Index 12 is row 2, column 2 of a grid five wide.
    EXPECT_EQ(l->autotileData[12], 255); // no equal neighbour: the default variant
    fill(*l, a);
    // fill did not refresh any variant, so the cell still holds 255 until this call.
    l->updateAutotile(2, 2);
    EXPECT_EQ(l->autotileData[12], 0);
    l->updateAutotile(0, 0); // neighbours outside the grid count as the same
    EXPECT_EQ(l->autotileData[0], 0);
    l->setTileAt(1, 2, sameIdElsewhere); // another tileset's tile of the same ID differs
    // Only the neighbour above differs, which is flag 32. For the cell at index 6 the same tile is
    // the right neighbour, flag 64.
    EXPECT_EQ(l->autotileData[12], 32);
    EXPECT_EQ(l->autotileData[6], 64);

    // A row of three in an empty grid.
    auto row = layer(7, 3);
    for (int c = 2; c <= 4; ++c) row->setTileAt(1, c, a);
    // The left neighbour is flag 16 and the right one 64, and an equal neighbour takes its flag
    // away. The left end has an equal right neighbour: 255 - 64 = 191. The middle loses both, 255
    // - 80 = 175, and the right end loses 16, giving 239.
    EXPECT_EQ(row->autotileData[7 + 2], 191);
    EXPECT_EQ(row->autotileData[7 + 3], 175);
    EXPECT_EQ(row->autotileData[7 + 4], 239);
}

TEST_F(TileLayerTest, PlainTilesLeaveNeighbourVariantsAlone)
{
    auto ts = tileset(1, 2);
    auto a = tile(*ts, 5, {0}, flagFormat());
    auto l = layer(3, 3);
    l->setTileAt(1, 1, a, false);
    // A mark written by hand: as long as it survives, nothing has recomputed this cell.
    l->autotileData[4] = 77;
    l->setTileAt(1, 2, ts->tiles[0]);
    l->setTileAt(1, 2, ts->tiles[1]); // plain over plain: no update
    EXPECT_EQ(l->autotileData[4], 77);
    l->setTileAt(1, 0, a, false);
    EXPECT_EQ(l->autotileData[4], 77);
    l->setTileAt(0, 1, a); // an autotile: the block round it is recomputed
    // Equal tiles now lie to the left (16) and above (32), so just those two flags are missing.
    // The 77 is gone.
    EXPECT_EQ(l->autotileData[4], 1 | 2 | 4 | 8 | 64 | 128);
    l->setTileAt(1, 2, nullptr); // emptying a plain cell next to it: no update
    EXPECT_EQ(l->autotileData[4], 1 | 2 | 4 | 8 | 64 | 128);
    l->setTileAt(0, 1, nullptr); // removing an autotile updates its neighbours
    // The cell above is empty again, so flag 32 comes back.
    EXPECT_EQ(l->autotileData[4], 1 | 2 | 4 | 8 | 32 | 64 | 128);
    EXPECT_EQ(l->autotileData[1], 0);
}

TEST_F(TileLayerTest, VariantsDrawTheirAutotilesFrame)
{
    auto ts = tileset(1, 1);
    auto a = tile(*ts, 5, {100, 100}, flagFormat());
    for (auto& v : a->autotiles) v->loadAnimationPixels(std::make_shared<fw::BitmapData>(64, 32));
    auto l = layer(2, 1);
    l->setTileAt(0, 0, a, false);
    // Written after the tile is placed without an update, so the chosen index reaches draw
    // unchanged.
    l->autotileData[0] = 3;
    l->setTileAt(0, 1, a, false);
    l->autotileData[1] = 4000; // damaged index: the default variant
    a->currFrame = 1;
    l->draw(0, 0);
    const auto& batches = l->graphics.batches();
    // The two variants have strips of their own, hence two textures and two batches.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].texture, a->autotiles[3]->pixels);
    EXPECT_FLOAT_EQ(batches[0].vertices[0].u, 0.5f);
    EXPECT_EQ(batches[1].texture, a->autotiles[255]->pixels);
}

TEST_F(TileLayerTest, MountGridWithoutGridMakesNoActor)
{
    auto l = layer(2, 2);
    // The call below tests the early return only while there is no grid.
    ASSERT_EQ(l->grid, nullptr);
    l->mountGrid(); // no engine is needed: nothing is made
}
