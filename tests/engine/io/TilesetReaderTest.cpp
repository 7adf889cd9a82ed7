/*
 * Feeds small tileset documents to TilesetReader and checks the Tileset that comes back. SetUp
 * first installs a game model with one autotile format, ID 1, which the autotile attributes of the
 * tiles refer to. read() then wraps the given tile elements in a fixed 4 by 2 tileset, so a test
 * spells out just its tiles.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "engine/io/TilesetReader.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/Tileset.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

class TilesetReaderTest : public brisane::test::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // The two layouts divide the flags between them, 0 to 254 and 255 alone, so an autotile of
        // this format has two variants.
        useModel(brisane::test::gameXml("", "", "", R"(<autotileFormats><f name="F" id="1" across="2" down="3">
            <c corners="0,0 1,0 0,1 1,1" flag="0-254"/><c corners="2,2 3,2 2,3 3,3" flag="255"/></f></autotileFormats>)"));
    }
    static std::shared_ptr<Tileset> read(const std::string& tiles)
    {
        XmlAccess xml = XmlAccess::parse(R"(<tileset across="4" down="2" tw="32" th="16">)" + tiles + "</tileset>", "r.xml");
        return std::dynamic_pointer_cast<Tileset>(TilesetReader().read(6, 2, "tileset", "Field", xml));
    }
};

} // namespace

TEST_F(TilesetReaderTest, TilesAreIndexedByTheirIds)
{
    // IDs 2 to 4 are left out, so the list must reach 6 entries with null gaps. An element called
    // tile counts like t, and the negative ID adds no entry.
    auto ts = read(R"(<t id="0" collision="0" data="" frames="0" durations="0"/>
        <t id="1" collision="-1" data="grass" frames="1" durations="95,5,100"/>
        <tile id="5" collision="2" data="x" frames="7" durations=""/>
        <t id="-3" collision="0" data="" frames="0" durations="0"/>)");
    EXPECT_EQ(ts->sID, "6,Field");
    EXPECT_EQ(ts->framesAcross, 4);
    EXPECT_EQ(ts->tileHeight, 16);
    ASSERT_EQ(ts->tiles.size(), 6u);
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(ts->tiles[i], nullptr);
    const Tile& t1 = *ts->tiles[1];
    EXPECT_EQ(t1.durations, (std::vector<int>{90, 0, 100}));
    EXPECT_EQ(t1.metadata, "grass");
    EXPECT_EQ(t1.collisionID, -1);
    EXPECT_EQ(t1.parent, ts.get());
    // An empty durations text still gives one entry of 0, not an empty list.
    EXPECT_EQ(ts->tiles[5]->durations, std::vector<int>{0});
    EXPECT_EQ(ts->tiles[5]->frameIndex, 7);
    EXPECT_EQ(ts->tiles[5]->autotileFormat, nullptr);
}

TEST_F(TilesetReaderTest, AutotilesGetOneVariantPerLayout)
{
    auto ts = read(R"(<t id="0" collision="0" data="" frames="0" durations="0" autotile="1" autotileMerge="0,4"/>
        <t id="1" collision="0" data="" frames="0" durations="0" autotile="9" autotileMerge="1"/>)");
    const Tile& a = *ts->tiles[0];
    ASSERT_NE(a.autotileFormat, nullptr);
    ASSERT_EQ(a.autotiles.size(), 2u);
    // A variant shares its tile's ID but has no format, so it is not an autotile itself.
    EXPECT_EQ(a.autotiles[1]->tileID, 0);
    EXPECT_EQ(a.autotiles[1]->autotileFormat, nullptr);
    EXPECT_EQ(a.autotileMergeSet->keys(), (std::vector<int32_t>{0, 4}));
    // An unknown format gives an ordinary tile, which keeps no merge set.
    EXPECT_EQ(ts->tiles[1]->autotileFormat, nullptr);
    EXPECT_TRUE(ts->tiles[1]->autotiles.empty());
    EXPECT_EQ(ts->tiles[1]->autotileMergeSet, nullptr);
}

TEST_F(TilesetReaderTest, HugeTileIdsAreSkipped)
{
    // The capture must exist before the read, which is when the skipped tile is reported.
    fw::TraceCapture trace;
    auto ts = read(R"(<t id="2000000000" collision="0" data="" frames="0" durations="0"/>
        <t id="32767" collision="0" data="" frames="0" durations="0"/>)");
    // ID 32767 is still accepted and needs entries 0 to 32767, hence 32768.
    EXPECT_EQ(ts->tiles.size(), 32768u);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("r.xml: tileset 6: tile ID 2000000000"), std::string::npos);
}

TEST_F(TilesetReaderTest, MissingAttributesRaiseTheTextError)
{
    EXPECT_EQ(errorOf([] { read(R"(<t id="0" collision="0" data="" frames="0"/>)"); }), "t is missing attribute durations");
    // Goes to the reader directly, because read() would supply the down attribute.
    EXPECT_EQ(errorOf([] { TilesetReader().read(1, 0, "tileset", "T", XmlAccess::parse(R"(<tileset across="1"/>)", "r")); }),
              "tileset is missing attribute down");
}
