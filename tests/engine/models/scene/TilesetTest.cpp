/*
 * Follows a tileset's picture from the source image to frames that can be drawn. convertPixels
 * copies each whole tile into a larger picture with a one-pixel border; setupTilesheet then gives
 * every defined tile a frame there and records the frame number under the tile's ID. The atlas
 * test runs the same steps through Data, where loading an atlas builds the sheet and the animation
 * strips and unloading drops them while the tiles themselves live on.
 */
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "engine/Data.h"
#include "engine/io/TilesetReader.h"
#include "framework/display/Tilesheet.h"

using namespace brisane;

namespace {

class TilesetTest : public brisane::test::TileFixture {};

// Writes a pixel's position into its colour, so a copied pixel tells where it came from: (63, 31)
// becomes 0xFF001F3F. This is unique for coordinates below 256.
uint32_t at(int x, int y) { return 0xFF000000u | uint32_t(y << 8 | x); }

} // namespace

TEST_F(TilesetTest, PaddedPictureFramesEveryTileWithItsEdges)
{
    auto ts = tileset(1, 2, false);
    fw::BitmapData img(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel32(x, y, at(x, y));
    auto out = ts->convertPixels(img);
    // Each tile of 32 takes 34 pixels with its border: 2 * 34 = 68 across and 34 down.
    ASSERT_EQ(out->width(), 68);
    ASSERT_EQ(out->height(), 34);
    // Tile 0 at (1, 1), tile 1 at (35, 1), each a copy of its block.
    EXPECT_EQ(out->getPixel32(1, 1), at(0, 0));
    EXPECT_EQ(out->getPixel32(32, 32), at(31, 31));
    EXPECT_EQ(out->getPixel32(35, 1), at(32, 0));
    EXPECT_EQ(out->getPixel32(66, 32), at(63, 31));
    // Borders repeat the edge pixels: top, bottom, left and right.
    EXPECT_EQ(out->getPixel32(5, 0), at(4, 0));
    EXPECT_EQ(out->getPixel32(5, 33), at(4, 31));
    EXPECT_EQ(out->getPixel32(0, 7), at(0, 6));
    // Columns 33 and 34 are the borders of two neighbouring tiles. Each repeats its own tile's
    // edge, so sampling slightly outside a tile does not pick up the colour of the next one.
    EXPECT_EQ(out->getPixel32(33, 7), at(31, 6));
    EXPECT_EQ(out->getPixel32(34, 7), at(32, 6));
    EXPECT_EQ(out->getPixel32(67, 7), at(63, 6));
    // Border corners stay transparent.
    for (auto [x, y] : {std::pair{0, 0}, {33, 0}, {0, 33}, {33, 33}, {34, 0}, {67, 33}})
        EXPECT_EQ(out->getPixel32(x, y), 0u) << x << "," << y;

    // A partial tile at the right edge is not copied.
    fw::BitmapData wide(70, 32, true, 0xFFFFFFFF);
    auto padded = ts->convertPixels(wide);
    // Two whole tiles fit into 70 pixels, and each adds 2: 70 + 4 = 74. The copied blocks end at
    // column 67, so the 6 leftover pixels stay blank.
    EXPECT_EQ(padded->width(), 74);
    EXPECT_EQ(padded->getPixel32(69, 5), 0u);
}

TEST_F(TilesetTest, SheetIndicesCountOnlyDefinedTiles)
{
    auto ts = tileset(1, 0, false);
    // The IDs leave gaps: entries 2 to 4 of the tile list are null and must get no frame, so tile
    // 5 becomes frame 2.
    for (int id : {0, 1, 5}) tile(*ts, id);
    ts->pixels = std::make_shared<fw::BitmapData>(128, 64);
    ts->setupTilesheet();
    ASSERT_EQ(ts->tiles.size(), 6u);
    EXPECT_EQ(ts->sheetMap, (std::unordered_map<int, int>{{0, 0}, {1, 1}, {5, 2}}));
    ASSERT_EQ(ts->tilesheet->tileCount(), 3);
    EXPECT_EQ(ts->tilesheet->getTileRect(2), (fw::Rect{35, 35, 32, 32})); // frame 5: column 1, row 1
    EXPECT_EQ(ts->data, (std::vector<double>{0, 0, 0}));
    // Tile 3 is not defined; the answer is a rectangle of the asked size at the origin, not an
    // error.
    EXPECT_EQ(ts->getImageSourceForTile(3, 32, 32), (fw::Rect{0, 0, 32, 32}));
    // The tile size is scaled but the border stays one pixel: 64 + 2 = 66 per tile, plus 1, puts
    // column 1 at 67.
    Engine::SCALE = 2;
    EXPECT_EQ(ts->getImageSourceForTile(5, 32, 32), (fw::Rect{67, 67, 64, 64}));
    EXPECT_EQ(ts->getImageSourceForTile(-1, 16, 8), (fw::Rect{0, 0, 32, 16}));
}

TEST_F(TilesetTest, AtlasReloadRebuildsSheetAndStrips)
{
    Engine::IMG_BASE = "1x";
    assets->files[Data::GAME_FILE] = brisane::test::gameXml(R"(<atlas id="1" name="A" members="6," allScenes="false"/>)");
    assets->files[Data::RESOURCE_FILE] = R"(<resources><tileset id="6" atlasID="1" name="F" across="2" down="2" tw="32" th="32">
        <tile id="0" collision="0" data="" frames="0" durations="0"/>
        <tile id="2" collision="0" data="" frames="1" durations="100,100"/></tileset></resources>)";
    assets->pictures["assets/graphics/1x/tileset-6.png"] = 64;
    assets->pictures["assets/graphics/1x/tileset-6-2.png"] = 64;
    // Drops the model loaded during set-up, so that the data below is read from the files just
    // replaced.
    GameModel::reset();
    auto data = Data::get();
    auto ts = std::dynamic_pointer_cast<Tileset>(data->getResource(6));
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(ts->pixels, nullptr); // atlas not active
    EXPECT_EQ(ts->data, (std::vector<double>{0, 0, 0}));

    data->loadAtlas(1);
    ASSERT_NE(ts->tilesheet, nullptr);
    // The picture of 64 holds two tiles across, so the padded one is 64 + 2 * 2 = 68 wide.
    EXPECT_EQ(ts->tilesheet->image()->width(), 68);
    // This reference is kept across the unload and the second load, which works because the tile
    // object is the same throughout.
    const Tile& animated = *ts->tiles[2];
    ASSERT_NE(animated.data, nullptr);
    EXPECT_EQ(animated.data->tileCount(), 2);
    EXPECT_EQ(animated.data->getTileRect(1), (fw::Rect{32, 0, 32, 32}));
    EXPECT_EQ(animated.currFrame, 1); // a reload leaves the strip's last frame
    EXPECT_EQ(ts->tiles[0]->pixels, nullptr); // a still tile has no strip

    data->unloadAtlas(1);
    EXPECT_EQ(ts->pixels, nullptr);
    EXPECT_EQ(ts->tilesheet, nullptr);
    EXPECT_EQ(animated.data, nullptr);
    // Both pictures must also leave the asset cache, or the next load would not read them again.
    EXPECT_TRUE(data->resourceAssets->get("6.png").isNull());
    EXPECT_TRUE(data->resourceAssets->get("6-2.png").isNull());

    const int reads = assets->pictureReads;
    data->loadAtlas(1);
    // One read for the sheet and one for the strip of tile 2; tile 0 has none.
    EXPECT_EQ(assets->pictureReads, reads + 2);
    EXPECT_NE(ts->tilesheet, nullptr);
    EXPECT_NE(animated.data, nullptr);
}

TEST_F(TilesetTest, ReaderRefusesSizesThatCannotCutThePicture)
{
    for (const char* attrs : {R"(across="0" down="1" tw="32" th="32")", R"(across="2" down="1" tw="0" th="32")",
                              R"(across="2" down="1" tw="32" th="x")"}) {
        // Each case has one unusable value: no columns, a width of zero, or a height that is not a
        // number. The message has to name the source file, the tileset's ID and its name.
        std::string error = errorOf([&] {
            TilesetReader().read(6, 0, "tileset", "F",
                                 XmlAccess::parse(std::string("<tileset ") + attrs + "/>", "res.xml"));
        });
        EXPECT_NE(error.find("res.xml: tileset 6 (F)"), std::string::npos) << error;
    }
}
