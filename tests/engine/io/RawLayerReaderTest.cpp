#include <gtest/gtest.h>

#include <optional>

#include "GameDataFixture.h"
#include "engine/io/DataFileError.h"
#include "engine/io/RawLayerReader.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"

using namespace brisane;

namespace {

// Writes a tile-layer file: block lengths first, then the blocks.
struct Scn {
    struct Block {
        std::vector<uint8_t> bytes;
        std::optional<int> length; // none: the real length
    };
    std::vector<Block> blocks;

    static void i32(std::vector<uint8_t>& b, int32_t v)
    {
        for (int s : {24, 16, 8, 0}) b.push_back(uint8_t(uint32_t(v) >> s));
    }
    static void i16(std::vector<uint8_t>& b, int v)
    {
        b.push_back(uint8_t(uint16_t(v) >> 8));
        b.push_back(uint8_t(v));
    }
    Scn& block(int id, int z = 0)
    {
        blocks.push_back({});
        i32(blocks.back().bytes, id);
        i32(blocks.back().bytes, z);
        return *this;
    }
    // autotile index, tileset ID, tile ID, run length
    Scn& rec(int autotile, int tileset, int tile, int run)
    {
        for (int v : {autotile, tileset, tile, run}) i16(blocks.back().bytes, v);
        return *this;
    }
    Scn& pad(int n)
    {
        blocks.back().bytes.insert(blocks.back().bytes.end(), size_t(n), 0xEE);
        return *this;
    }
    Scn& declare(int length)
    {
        blocks.back().length = length;
        return *this;
    }
    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> out;
        for (const auto& b : blocks) i32(out, b.length.value_or(int(b.bytes.size())));
        for (const auto& b : blocks) out.insert(out.end(), b.bytes.begin(), b.bytes.end());
        return out;
    }
};

class RawLayerReaderTest : public brisane::test::GameDataTest {
protected:
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(18, "Field");

    void SetUp() override
    {
        GameDataTest::SetUp();
        assets->files[Data::GAME_FILE] = brisane::test::gameXml(
            "", "", "", R"(<autotileFormats><f name="F" id="1" across="2" down="3">
            <c corners="0,0 1,0 0,1 1,1" flag="0-254"/><c corners="2,2 3,2 2,3 3,3" flag="255"/></f></autotileFormats>)");
        assets->files[Data::RESOURCE_FILE] = R"(<resources>
            <sound id="3" name="Jump" stream="false" loop="false" pan="0" volume="1" type="OGG"/>
            <tileset id="6" name="A" across="4" down="2" tw="32" th="32">
              <tile id="0" collision="0" data="" frames="0" durations="0"/>
              <tile id="1" collision="-1" data="" frames="1" durations="0"/>
              <tile id="2" collision="0" data="" frames="2" durations="100,100"/>
              <tile id="3" collision="-1" data="" frames="3" durations="100,100"/>
              <tile id="4" collision="0" data="" frames="4" durations="0" autotile="1"/>
            </tileset>
            <tileset id="7" name="B" across="4" down="2" tw="32" th="32">
              <tile id="2" collision="0" data="" frames="2" durations="100,100"/>
            </tileset></resources>)";
        scene->sceneWidth = 320;
        scene->sceneHeight = 160;
        scene->tileWidth = scene->tileHeight = 32;
    }
    fw::IntMultiMap<std::shared_ptr<TileLayer>> read(const Scn& scn, int count = -1)
    {
        auto bytes = scn.bytes();
        return RawLayerReader::readRawLayers(*scene, &bytes, count < 0 ? int(scn.blocks.size()) : count, "scene-18.scn");
    }
    std::string errorReading(const std::vector<uint8_t>& bytes, int count)
    {
        return errorOf([&] { RawLayerReader::readRawLayers(*scene, &bytes, count, "scene-18.scn"); });
    }
    static Tile* tileOf(int tileset, int id)
    {
        return std::dynamic_pointer_cast<Tileset>(Data::get()->getResource(tileset))->tiles[size_t(id)].get();
    }
};

} // namespace

TEST_F(RawLayerReaderTest, RunsFillCellsRowByRowAcrossRowEnds)
{
    auto layers = read(Scn().block(5, 9).rec(0, 6, 0, 12).rec(0, -1, 0, 5).rec(-3, 6, 1, 2).rec(7, 6, 2, 1).rec(0, 6, 1, 0));
    ASSERT_EQ(layers.size(), 1u);
    auto l = layers.get(5);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->layerID, 5);
    EXPECT_EQ(l->zOrder, 9);
    EXPECT_EQ(l->numCols, 10);
    EXPECT_EQ(l->numRows, 5);
    EXPECT_EQ(l->scene, scene.get());
    for (int c = 0; c < 10; ++c) EXPECT_EQ(l->tileAt(0, c), tileOf(6, 0));
    EXPECT_EQ(l->tileAt(1, 0), tileOf(6, 0));
    EXPECT_EQ(l->tileAt(1, 1), tileOf(6, 0));
    for (int c = 2; c < 7; ++c) EXPECT_EQ(l->tileAt(1, c), nullptr); // tileset -1 skips 5 cells
    EXPECT_EQ(l->tileAt(1, 7), tileOf(6, 1));
    EXPECT_EQ(l->tileAt(1, 8), tileOf(6, 1));
    EXPECT_EQ(l->tileAt(1, 9), tileOf(6, 2));
    EXPECT_EQ(l->tileAt(2, 0), nullptr); // a run of 0 fills nothing
    // Autotile indices: -3 stands for 2; 7 stays 7.
    EXPECT_EQ(l->autotileData[17], 2);
    EXPECT_EQ(l->autotileData[19], 7);
    ASSERT_EQ(scene->animatedTiles.size(), 1u);
    EXPECT_EQ(scene->animatedTiles[0].get(), tileOf(6, 2));
}

TEST_F(RawLayerReaderTest, RecordsThatNameNoTileLeaveCellsEmpty)
{
    // Unknown tileset, a sound, a negative tile ID, a tile past the end, an undefined tile ID.
    auto l = read(Scn().block(1).rec(0, 99, 0, 1).rec(0, 3, 0, 1).rec(0, 6, -2, 1).rec(0, 6, 40, 1).rec(0, 7, 0, 1).rec(0, 6, 1, 1))
                 .get(1);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(l->tileAt(0, c), nullptr) << c;
    EXPECT_EQ(l->tileAt(0, 5), tileOf(6, 1));
    EXPECT_FALSE(l->noTiles);
    // Records past the last cell are dropped.
    auto full = read(Scn().block(2).rec(0, 6, 2, 50).rec(0, 6, 3, 30)).get(2);
    EXPECT_EQ(full->tileAt(4, 9), tileOf(6, 2));
    EXPECT_EQ(scene->animatedTiles.size(), 1u); // tile 3 fell outside the grid
}

TEST_F(RawLayerReaderTest, SolidTilesMarkTheLayersGrid)
{
    // Tile 0 and the autotile 4 are solid, tile 1 is not; a solid run crosses a row end.
    auto layers = read(Scn().block(1).rec(0, 6, 1, 3).rec(0, 6, 0, 9).rec(0, -1, 0, 37).rec(0, 6, 4, 1)
                           .block(2).rec(0, 6, 1, 50));
    auto grid = layers.get(1)->grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns, 10);
    EXPECT_EQ(grid->rows, 5);
    EXPECT_EQ(grid->get_tileWidth(), 32);
    EXPECT_EQ(grid->_width, 320);
    EXPECT_EQ(grid->groupID, GameModel::TERRAIN_ID);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) {
            const int cell = r * 10 + c;
            EXPECT_EQ(grid->getTile(c, r), (cell >= 3 && cell < 12) || cell == 49) << c << "," << r;
        }
    // Each layer has its own grid; one without solid tiles has none set.
    auto other = layers.get(2)->grid;
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, grid);
    EXPECT_TRUE(other->data.empty());
}

TEST_F(RawLayerReaderTest, ManyDistinctRecordsInAWideLayerKeepEachCellsOwnValues)
{
    // 700 different (autotile index, tile) pairs, each met again later, more
    // than the reader remembers at once without clashes; rows of 100 cells.
    scene->sceneWidth = 3200;
    scene->sceneHeight = 320;
    Scn scn;
    scn.block(1);
    for (int i = 0; i < 1000; ++i) scn.rec(i % 700, 6, i % 2, 1);
    auto l = read(scn).get(1);
    for (int i = 0; i < 1000; ++i) {
        const bool solid = i % 2 == 0; // tile 0 is solid, tile 1 is not
        EXPECT_EQ(l->cellTile(size_t(i)), tileOf(6, i % 2)) << i;
        EXPECT_EQ(l->autotileData[size_t(i)], i % 700) << i;
        EXPECT_EQ(l->grid->getTile(i % 100, i / 100), solid) << i;
    }
}

// Single cells, runs, empty runs and records naming no tile, mixed at random,
// land in the cells a plain record-by-record reading gives.
TEST_F(RawLayerReaderTest, MixedRecordsFillTheCellsInFileOrder)
{
    scene->sceneWidth = 3200; // 100 x 10 cells
    scene->sceneHeight = 320;
    struct Cell {
        int tile; // -1: none
        int index;
    };
    std::vector<Cell> want;
    Scn scn;
    scn.block(1);
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    while (want.size() < 1000) {
        const int kind = int(next(4)); // tiles 0 to 2 of tileset 6, or no tile
        const int index = int(next(3));
        const int run = next(5) == 0 ? int(next(4)) : 1; // mostly single cells; some runs, some empty
        if (kind == 3) scn.rec(index, -1, 0, run);
        else scn.rec(index, 6, kind, run);
        for (int i = 0; i < run && want.size() < 1000; ++i) want.push_back({kind == 3 ? -1 : kind, kind == 3 ? 0 : index});
    }
    scn.rec(0, 6, 0, 1); // past the last cell: dropped
    auto l = read(scn).get(1);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(l->cellTile(i), want[i].tile < 0 ? nullptr : tileOf(6, want[i].tile)) << i;
        EXPECT_EQ(l->autotileData[i], want[i].index) << i;
        EXPECT_EQ(l->grid->getTile(int(i % 100), int(i / 100)), want[i].tile == 0 || want[i].tile == 2) << i;
    }
}

TEST_F(RawLayerReaderTest, AnimatedTilesAreCollectedOnce)
{
    read(Scn().block(1).rec(0, 6, 2, 3).rec(0, 6, 3, 1).rec(0, 6, 2, 1).block(2).rec(0, 6, 2, 4).rec(0, 7, 2, 1));
    const std::vector<Tile*> expected{tileOf(6, 2), tileOf(6, 3), tileOf(7, 2)};
    std::vector<Tile*> got;
    for (const auto& t : scene->animatedTiles) got.push_back(t.get());
    EXPECT_EQ(got, expected);
}

TEST_F(RawLayerReaderTest, AutotileIndicesOutOfRangeTakeTheDefault)
{
    // Format 1 has two variants; flag set 255 (the default) is variant 1.
    auto l = read(Scn().block(1).rec(1, 6, 4, 1).rec(5, 6, 4, 1).rec(-9, 6, 4, 1).rec(-1, 6, 4, 1).rec(5, 6, 0, 1)).get(1);
    EXPECT_EQ(l->autotileData[0], 1);
    EXPECT_EQ(l->autotileData[1], 1);
    EXPECT_EQ(l->autotileData[2], 1);
    EXPECT_EQ(l->autotileData[3], 0);
    EXPECT_EQ(l->autotileData[4], 5); // a plain tile keeps the file's index
}

TEST_F(RawLayerReaderTest, EachBlockStartsRightAfterTheRecordsOfThePreviousOne)
{
    // Block 0 declares 20 bytes: one record; its 4 spare bytes are not
    // skipped but read as the start of block 1 (layer ID 0xEEEEEEEE, then z
    // order 0 and the first half of layer 2's header as block 1's records).
    auto spare = read(Scn().block(1).rec(0, 6, 0, 1).pad(4).block(2).rec(0, 6, 1, 1).declare(8).block(3).declare(16).rec(0, 6, 2, 1));
    EXPECT_EQ(spare.keys(), (std::vector<int32_t>{1, int32_t(0xEEEEEEEE), 0}));
    EXPECT_EQ(spare.get(1)->tileAt(0, 0), tileOf(6, 0));
    // Lengths below 16 hold no records: the block is its 8 header bytes, and
    // what follows is the next block (3 reads as 0 records: (3 - 8) / 8 is 0).
    for (int shortLength : {-2000000000, -8, 0, 3, 7, 8, 15}) {
        auto layers = read(Scn().block(4).declare(shortLength).block(5).rec(0, 6, 0, 1));
        ASSERT_EQ(layers.keys(), (std::vector<int32_t>{4, 5})) << shortLength;
        EXPECT_TRUE(layers.get(4)->noTiles) << shortLength;
        EXPECT_EQ(layers.get(5)->tileAt(0, 0), tileOf(6, 0)) << shortLength;
    }
    // Two blocks of which a depth of 1 reads only the first; an ID given twice keeps both.
    auto bytes = Scn().block(4).block(5).rec(0, 6, 0, 1).bytes();
    bytes.erase(bytes.begin() + 4, bytes.begin() + 8); // a header of one length
    auto first = RawLayerReader::readRawLayers(*scene, &bytes, 1, "scene-18.scn");
    ASSERT_EQ(first.keys(), std::vector<int32_t>{4});
    auto twice = read(Scn().block(1).rec(0, 6, 0, 1).block(1).rec(0, 6, 2, 1));
    EXPECT_EQ(twice.keys(), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(twice.get(1)->tileAt(0, 0), tileOf(6, 0)); // the first of the two
}

TEST_F(RawLayerReaderTest, NoFileOrNoBlocksGiveNoLayers)
{
    EXPECT_TRUE(RawLayerReader::readRawLayers(*scene, nullptr, 3, "scene-18.scn").empty());
    EXPECT_TRUE(read(Scn(), 0).empty());
    scene->tileWidth = 0; // sizes do not matter without blocks
    EXPECT_TRUE(read(Scn(), 0).empty());
}

TEST_F(RawLayerReaderTest, DamagedFilesAreErrorsNamingTheFile)
{
    auto truncated = Scn().block(1).rec(0, 6, 0, 1).bytes();
    truncated.pop_back();
    struct Case {
        std::vector<uint8_t> bytes;
        int count;
        const char* says;
    } cases[] = {
        {{0, 0, 0}, 1, "inside the header"},
        // Two lengths expected: the layer ID is read as the second.
        {Scn().block(1).rec(0, 6, 0, 1).bytes(), 2, "block 0 (length 16, 1 records) at byte 8 runs past the end"},
        {truncated, 1, "block 0 (length 16, 1 records) at byte 4 runs past the end of the file (19 bytes)"},
        {Scn().block(1).block(2).declare(2000000000).bytes(), 2, "block 1 (length 2000000000, 249999999 records)"},
        // A short length still needs the block's 8 header bytes.
        {{0, 0, 0, 3, 0, 0, 0, 1}, 1, "block 0 (length 3, 0 records) at byte 4 runs past the end of the file (8 bytes)"},
    };
    for (const Case& c : cases) {
        const std::string error = errorReading(c.bytes, c.count);
        EXPECT_EQ(error.rfind("scene-18.scn: ", 0), 0u) << c.says << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.says << ": " << error;
    }
    EXPECT_TRUE(scene->animatedTiles.empty());
}

TEST_F(RawLayerReaderTest, SceneSizesAreCheckedBeforeAnyGridIsMade)
{
    const auto bytes = Scn().block(1).rec(0, 6, 0, 1).bytes();
    struct Case {
        int w, h, tw, th;
        const char* says;
    } cases[] = {
        {320, 160, 0, 32, "scene 18 (Field) has tiles of 0 x 32 pixels"},
        {320, 160, 32, -4, "scene 18 (Field) has tiles of 32 x -4 pixels"},
        {-320, 160, 32, 32, "scene 18 (Field) has a negative size -320 x 160"},
        {0, 160, 32, 32, "scene 18 (Field) has tile layers but a size of 0 x 160"},
        {2000000000, 2000000000, 1, 1, "scene 18 (Field) has a tile grid of 2000000000 x 2000000000 cells"},
    };
    for (const Case& c : cases) {
        scene->sceneWidth = c.w;
        scene->sceneHeight = c.h;
        scene->tileWidth = c.tw;
        scene->tileHeight = c.th;
        const std::string error = errorReading(bytes, 1);
        EXPECT_EQ(error.rfind("scene-18.scn: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // A width that is not a whole number of tiles keeps the whole tiles.
    scene->sceneWidth = 330;
    scene->sceneHeight = 63;
    scene->tileWidth = scene->tileHeight = 32;
    auto l = read(Scn().block(1)).get(1);
    EXPECT_EQ(l->numCols, 10);
    EXPECT_EQ(l->numRows, 1);
    // Narrower or lower than one tile: layers of no cells, whose records all
    // fall outside.
    for (auto [w, h] : {std::pair{10, 160}, std::pair{320, 31}}) {
        scene->sceneWidth = w;
        scene->sceneHeight = h;
        auto none = read(Scn().block(1).rec(0, 6, 0, 3).block(2)).get(1);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(int64_t(none->numCols) * none->numRows, 0);
        EXPECT_TRUE(none->grid->data.empty());
    }
}
