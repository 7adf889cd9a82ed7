#include <gtest/gtest.h>

#include <cmath>

#include "TileFixture.h"
#include "framework/display/Tilesheet.h"

using namespace brisane;

namespace {

class TileTest : public brisane::test::TileFixture {};

uint32_t at(int x, int y) { return 0xFF000000u | uint32_t(y << 8 | x); }

std::shared_ptr<fw::BitmapData> coded(int w, int h)
{
    auto img = std::make_shared<fw::BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img->setPixel32(x, y, at(x, y));
    return img;
}

} // namespace

TEST_F(TileTest, AnimationAdvancesOneFrameWhenTheDurationIsExceeded)
{
    auto ts = tileset(1, 0, false);
    auto t = tile(*ts, 0, {100, 50});
    int calls = 0;
    while (t->currFrame == 0 && calls < 100) {
        t->update(10);
        ++calls;
    }
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(t->currTime, 10);
    EXPECT_TRUE(t->updateSource);
    for (int i = 0; i < 4; ++i) t->update(10);
    EXPECT_EQ(t->currFrame, 1);
    t->update(10); // 60 > 50: wraps to the first frame, 10 carried over
    EXPECT_EQ(t->currFrame, 0);
    EXPECT_EQ(t->currTime, 10);
    t->update(9.9); // whole milliseconds only
    EXPECT_EQ(t->currTime, 19);

    Engine::paused = true;
    t->update(1000);
    EXPECT_EQ(t->currTime, 19);
    Engine::paused = false;

    // A negative duration counts as 0; a time that is not a number is ignored.
    auto broken = tile(*ts, 2, {-50, 100});
    broken->update(10);
    EXPECT_EQ(broken->currFrame, 1);
    EXPECT_EQ(broken->currTime, 10);
    broken->update(std::nan(""));
    broken->update(-20);
    EXPECT_EQ(broken->currTime, 10);

    // One duration, or none, never animates.
    for (std::vector<int> still : {std::vector<int>{0}, std::vector<int>{}}) {
        auto s = tile(*ts, 1, still);
        s->update(1000);
        EXPECT_EQ(s->currFrame, 0);
        EXPECT_EQ(s->currTime, 0);
    }
}

TEST_F(TileTest, StripsHoldOneRectanglePerFrame)
{
    auto ts = tileset(1, 0, false);
    auto t = tile(*ts, 0, {100, 100, 100});
    Engine::SCALE = 2;
    t->loadAnimationPixels(nullptr);
    EXPECT_EQ(t->data, nullptr);
    t->loadAnimationPixels(std::make_shared<fw::BitmapData>(192, 64));
    ASSERT_EQ(t->data->tileCount(), 3);
    EXPECT_EQ(t->data->getTileRect(2), (fw::Rect{128, 0, 64, 64}));
    EXPECT_EQ(t->currFrame, 2);
}

TEST_F(TileTest, VariantStripsAreBuiltFromQuarterPieces)
{
    auto ts = tileset(1, 0, false);
    // One layout for every flag set: top-left from quarter (1, 0), top-right
    // (2, 1), bottom-left (0, 3), bottom-right (5, 2).
    auto corners = std::make_shared<Corners>(fw::Point{1, 0}, fw::Point{2, 1}, fw::Point{0, 3}, fw::Point{5, 2});
    AutotileFormat format("F", 1, 3, 2, std::vector<std::shared_ptr<Corners>>(256, corners));
    auto t = tile(*ts, 0, {100, 100});
    auto strips = t->createAutotileAnimations(*coded(192, 64), format);
    ASSERT_EQ(strips.size(), 1u);
    const fw::BitmapData& s = *strips[0];
    ASSERT_EQ(s.width(), 64);
    ASSERT_EQ(s.height(), 32);
    EXPECT_EQ(Tile::rect.width, 16);
    EXPECT_EQ(Tile::rect.height, 16);
    EXPECT_EQ(s.getPixel32(0, 0), at(16, 0));
    EXPECT_EQ(s.getPixel32(16, 0), at(32, 16));
    EXPECT_EQ(s.getPixel32(0, 16), at(0, 48));
    EXPECT_EQ(s.getPixel32(31, 31), at(95, 47));
    // Frame 1 reads its pieces 3 tiles (96 pixels) further right.
    EXPECT_EQ(s.getPixel32(32, 0), at(16 + 96, 0));
    EXPECT_EQ(s.getPixel32(48, 16), at(80 + 96, 32));
}

TEST_F(TileTest, VariantStripsStartOpaqueWhite)
{
    auto ts = tileset(1, 0, false);
    auto corners = std::make_shared<Corners>(fw::Point{0, 0}, fw::Point{1, 0}, fw::Point{0, 1}, fw::Point{1, 1});
    // Flag sets 0 to 127 have a layout, the others none (a variant of its own).
    std::vector<std::shared_ptr<Corners>> layouts(128, corners);
    AutotileFormat format("F", 1, 1, 1, layouts);
    ASSERT_EQ(format.autotileArrayLength, 2);
    auto t = tile(*ts, 0, {100, 100});
    // Odd tile width 33: quarters of 16, so the last column of each frame gets no piece.
    auto strips = t->createAutotileAnimations(*coded(66, 33), format);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0]->getPixel32(0, 0), at(0, 0));
    EXPECT_EQ(strips[0]->getPixel32(32, 5), 0xFFFFFFFFu);
    EXPECT_EQ(strips[0]->getPixel32(65, 5), 0xFFFFFFFFu);
    EXPECT_EQ(strips[0]->getPixel32(5, 32), 0xFFFFFFFFu);
    for (uint32_t p : strips[1]->pixels()) ASSERT_EQ(p, 0xFFFFFFFFu);
    // A picture too small for one tile gives no strips.
    EXPECT_TRUE(t->createAutotileAnimations(fw::BitmapData(1, 1), format).empty());
}

TEST_F(TileTest, OutOfRangeVariantIndexFallsBackToTheDefault)
{
    auto ts = tileset(1, 0, false);
    auto format = flagFormat();
    auto t = tile(*ts, 0, {0}, format);
    ASSERT_EQ(t->autotiles.size(), 256u);
    EXPECT_EQ(t->variantFor(7), t->autotiles[7].get());
    EXPECT_EQ(t->variantFor(256), t->autotiles[255].get());
    EXPECT_EQ(t->variantFor(-3), t->autotiles[255].get());
    EXPECT_EQ(tile(*ts, 1)->variantFor(0), nullptr);
}
