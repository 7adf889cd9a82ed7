/*
 * Feeds flat arrays of numbers to Tilesheet::drawTiles and checks the textured quads it adds to a
 * Graphics object. The fixture supplies a two-tile sheet and a target, and most tests read the
 * resulting vertices straight from the batches. One test goes further and puts a shape on a stage,
 * builds a draw list and renders it to a recording backend to see commands and blend modes. The
 * flags decide how many numbers form an entry, so data and flags must agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/display/Tilesheet.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/RecordingBackend.h"

using fw::Tilesheet;

namespace {
// A 40 x 20 sheet with tile 0 = (0, 0, 10, 10), tile 1 = (10, 0, 20, 10) centred at (10, 5).
struct Tiles : ::testing::Test {
    // Declared before the sheet because members are initialised in order and the sheet is built
    // from this pointer.
    std::shared_ptr<fw::BitmapData> image = std::make_shared<fw::BitmapData>(40, 20);
    Tilesheet sheet{image};
    fw::Graphics g;

    void SetUp() override
    {
        // Tiles are numbered in the order they are added, and the data arrays below rely on these
        // being 0 and 1.
        sheet.addTileRect({0, 0, 10, 10});
        sheet.addTileRect({10, 0, 20, 10}, {10, 5});
    }
    const std::vector<fw::Vertex>& quads()
    {
        // A static empty vector gives the returned reference something lasting to refer to when
        // nothing was drawn, so a size check fails instead of reading a missing batch. Only the
        // first batch is looked at.
        static const std::vector<fw::Vertex> none;
        return g.batches().empty() ? none : g.batches().front().vertices;
    }
};

void expectCorner(const fw::Vertex& v, double x, double y, double u, double w)
{
    // Positions are in local units; u and v are fractions of the whole sheet, hence the tighter
    // tolerance. The parameter w is the expected v.
    EXPECT_NEAR(v.x, x, 1e-4);
    EXPECT_NEAR(v.y, y, 1e-4);
    EXPECT_NEAR(v.u, u, 1e-6);
    EXPECT_NEAR(v.v, w, 1e-6);
}
} // namespace

TEST_F(Tiles, PlainEntriesPutTheCentrePointOnThePosition)
{
    // With no flags an entry is x, y, tile index. Two entries give two quads of 4 vertices and 6
    // indices each.
    const double data[] = {5, 6, 0, 100, 50, 1};
    sheet.drawTiles(g, data);
    ASSERT_EQ(g.batches().size(), 1u);
    const auto& b = g.batches()[0];
    EXPECT_EQ(b.texture, image);
    EXPECT_EQ(b.indices.size(), 12u);
    ASSERT_EQ(b.vertices.size(), 8u);
    expectCorner(b.vertices[0], 5, 6, 0, 0);
    // Tile 0 ends at sheet pixel (10, 10), which is (10 / 40, 10 / 20) = (0.25, 0.5).
    expectCorner(b.vertices[2], 15, 16, 0.25, 0.5);
    expectCorner(b.vertices[4], 90, 45, 0.25, 0); // tile 1: centre (10, 5) at (100, 50)
    expectCorner(b.vertices[6], 110, 55, 0.75, 0.5);
    for (auto& v : b.vertices) EXPECT_EQ(v.color, 0xFFFFFFFFu);
}

TEST_F(Tiles, FlagsSelectTheLayoutOfEachEntry)
{
    struct Case {
        const char* name;
        int flags;
        std::vector<double> data;
        // These are the tile's own corners, not the extremes on screen: after a quarter turn the
        // tile's top left corner lies to the right of its bottom right one.
        fw::Point topLeft, bottomRight;
        uint32_t color;
    };
    // With y pointing down, a quarter turn takes an offset (x, y) to (-y, x). Tile 1's top left
    // offset (-10, -5) becomes (5, -10), which puts it at (105, 40).
    const double quarter = M_PI / 2;
    const Case cases[] = {
        {"scale", Tilesheet::TILE_SCALE, {100, 50, 1, 2}, {80, 40}, {120, 60}, 0xFFFFFFFF},
        {"rotation a quarter turn clockwise", Tilesheet::TILE_ROTATION, {100, 50, 1, quarter}, {105, 40}, {95, 60},
         0xFFFFFFFF},
        {"colour", Tilesheet::TILE_RGB, {0, 0, 0, 1, 0.5, 0}, {0, 0}, {10, 10}, 0xFFFF8000},
        {"alpha", Tilesheet::TILE_ALPHA, {0, 0, 0, 0.5}, {0, 0}, {10, 10}, 0x80FFFFFF},
        {"everything, in order", Tilesheet::TILE_SCALE | Tilesheet::TILE_ROTATION | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA,
         {0, 0, 0, 3, 0, 0, 1, 0, 1}, {0, 0}, {30, 30}, 0xFF00FF00},
        {"colour out of range is clamped", Tilesheet::TILE_RGB, {0, 0, 0, 2, -1, 1}, {0, 0}, {10, 10}, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawing adds to what g already holds and quads() reads the first batch, so without this
        // every later case would see the first one's tile.
        g.clear();
        // Optional values follow x, y and index in the order scale, rotation, red, green, blue,
        // alpha. With all of them an entry has 3 + 1 + 1 + 3 + 1 = 9 numbers.
        EXPECT_EQ(size_t(Tilesheet::entrySize(c.flags)), c.data.size());
        sheet.drawTiles(g, c.data, false, c.flags);
        ASSERT_EQ(quads().size(), 4u);
        EXPECT_NEAR(quads()[0].x, c.topLeft.x, 1e-4);
        EXPECT_NEAR(quads()[0].y, c.topLeft.y, 1e-4);
        EXPECT_NEAR(quads()[2].x, c.bottomRight.x, 1e-4);
        EXPECT_NEAR(quads()[2].y, c.bottomRight.y, 1e-4);
        EXPECT_EQ(quads()[0].color, c.color);
    }
}

TEST_F(Tiles, BadEntriesAreSkipped)
{
    const double nan = std::nan("");
    const double data[] = {0, 0, 2,     // no tile 2
                           0, 0, -1,    // negative index
                           0, 0, nan,   // not a number
                           nan, 0, 0,   // position not a number
                           7, 8, 0.9,   // index truncated to 0
                           1, 2};       // incomplete trailing entry
    sheet.drawTiles(g, data);
    // Of five whole entries only (7, 8, 0.9) is drawn. A bad entry still takes up its three
    // numbers, so those after it stay aligned.
    ASSERT_EQ(quads().size(), 4u);
    EXPECT_EQ(quads()[0].x, 7);
    EXPECT_EQ(quads()[0].y, 8);

    g.clear();
    // A sheet without a picture accepts tile rectangles but draws nothing.
    Tilesheet empty(nullptr);
    empty.addTileRect({0, 0, 1, 1});
    const double one[] = {0, 0, 0};
    empty.drawTiles(g, one);
    EXPECT_TRUE(g.empty());
}

TEST_F(Tiles, OneCommandPerCallAndBlendFlagsChangeTheMode)
{
    auto stage = std::make_shared<fw::Stage>(200, 100);
    auto shape = std::make_shared<fw::Shape>();
    // An offset that the tile data does not contain, so the first vertex shows whether the shape's
    // transform was applied.
    shape->x = 10;
    stage->current()->addChild(shape);
    const double data[] = {0, 0, 0, 20, 0, 0, 40, 0, 1};
    sheet.drawTiles(shape->graphics, data);
    // The third argument asks for smoothing. It is true for the second and third calls, which
    // matches the i == 1 || i == 2 check below.
    sheet.drawTiles(shape->graphics, data, true, Tilesheet::TILE_BLEND_ADD);
    sheet.drawTiles(shape->graphics, data, true, Tilesheet::TILE_BLEND_MULTIPLY);
    sheet.drawTiles(shape->graphics, data, false, Tilesheet::TILE_BLEND_SCREEN);
    shape->graphics.beginFill(0xFF0000);
    shape->graphics.drawRect(0, 0, 5, 5); // plain colour after the tiles, in the owner's mode

    fw::DrawList list;
    fw::DrawListBuilder::build(*stage, list);
    fw::RecordingBackend rec;
    rec.render(list, {200, 100, 200, 100, 0});
    const auto& cmds = rec.commands();
    // Four tile commands and one fill. Each call's three tiles share a command of 3 * 6 = 18
    // indices, and a change of blend mode or texture starts a new one.
    ASSERT_EQ(cmds.size(), 5u);
    const fw::BlendMode modes[] = {fw::BlendMode::NORMAL, fw::BlendMode::ADD, fw::BlendMode::MULTIPLY,
                                   fw::BlendMode::SCREEN, fw::BlendMode::NORMAL};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cmds[i].texture, image.get());
        EXPECT_EQ(cmds[i].indexCount, 18u);
        EXPECT_EQ(cmds[i].blend, modes[i]);
        EXPECT_EQ(cmds[i].smooth, i == 1 || i == 2);
    }
    EXPECT_EQ(cmds[4].texture, nullptr);
    EXPECT_EQ(cmds[4].blend, fw::BlendMode::NORMAL);
    EXPECT_EQ(list.vertices()[0].x, 10); // the owner's transform applies

    // Tiles inherit the owner's mode unless they ask for one.
    shape->blendMode = fw::BlendMode::SCREEN;
    // Emptied before rebuilding so that indices 0 and 1 refer to the new commands.
    list.clear();
    fw::DrawListBuilder::build(*stage, list);
    EXPECT_EQ(list.commands()[0].blend, fw::BlendMode::SCREEN);
    EXPECT_EQ(list.commands()[1].blend, fw::BlendMode::ADD);
}

TEST_F(Tiles, TilesCountInTheBoundsAndKeepTheirPlaceAmongFills)
{
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 4, 4); // filled before the tiles: beneath them
    const double data[] = {50, 60, 0};
    sheet.drawTiles(g, data);
    // Uses the green fill set before the tiles; drawing tiles does not end it.
    g.drawRect(-10, 0, 2, 2);
    g.endFill();
    // From x = -10 to the tile's right edge at 60, and from y = 0 to its bottom edge at 70, so 70
    // each way.
    EXPECT_EQ(g.bounds(), (fw::Rect{-10, 0, 70, 70}));
    ASSERT_EQ(g.batches().size(), 3u);
    EXPECT_EQ(g.batches()[0].texture, nullptr);
    EXPECT_EQ(g.batches()[1].texture, image);
    EXPECT_EQ(g.batches()[2].texture, nullptr);
}
