// Pixel tests of the GL renderer: pictures drawn off-screen with
// BitmapData::draw and a frame read back from the window. They need a GL
// context (run under xvfb-run) and skip without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/Label.h"
#include "framework/display/Bitmap.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/ScriptError.h"
#include "framework/system/Application.h"

using fw::Application;
using fw::BitmapData;
using fw::Tilesheet;

namespace {
// Runs `body` once with a window and its GL context; false when no window could be made.
bool withWindow(const std::function<void()>& body, const std::string& screenshot = {})
{
    fw::WindowConfig c;
    c.width = 128;
    c.height = 64;
    // One frame is enough: the pictures are drawn in the start-up callback, and run() returns once
    // the frame is done.
    c.maxFrames = 1;
    c.fixedStepMs = 10;
    // Empty for tests that read pixels from a BitmapData; TilesReachTheScreen passes a path and
    // loads the file after the run.
    c.screenshot = screenshot;
    // Starts as true so that a run which never reaches the callback also counts as having no
    // window.
    bool headless = true;
    ::testing::internal::CaptureStderr();
    // The callback runs inside run(), so capturing locals by reference is fine. Stderr is captured
    // around the call and its text dropped.
    Application::run(c, [&] {
        headless = Application::isHeadless();
        if (!headless) body();
    });
    ::testing::internal::GetCapturedStderr();
    return !headless;
}

// Pixels are packed as 0xAARRGGBB: 0xFFFF8000 gives red 255, green 128 and alpha 255.
int red(uint32_t p) { return int(p >> 16 & 0xFF); }
int green(uint32_t p) { return int(p >> 8 & 0xFF); }
int alphaOf(uint32_t p) { return int(p >> 24); }

std::shared_ptr<fw::Shape> box(double x, double y, double w, double h, uint32_t color, double alpha = 1)
{
    auto s = std::make_shared<fw::Shape>();
    s->graphics.beginFill(color, alpha);
    s->graphics.drawRect(x, y, w, h);
    return s;
}
} // namespace

TEST(DisplayRender, FillsAndChildOrderDrawnIntoAPicture)
{
    // Declared outside the callback so the picture can be checked after the run. The skip also has
    // to happen out here, since inside the lambda it would only return from the lambda.
    std::shared_ptr<BitmapData> pic;
    const bool ran = withWindow([&] {
        auto root = std::make_shared<fw::Sprite>();
        root->x = 500; // the source's own placement is not applied
        // If this were applied, the opaque colours expected below would come out at a tenth of
        // their strength.
        root->alpha = 0.1;
        root->addChild(box(0, 0, 20, 20, 0xFF0000));
        root->addChild(box(10, 10, 20, 20, 0x0000FF)); // later children on top
        root->addChild(box(40, 0, 10, 10, 0xFFFFFF, 0.5));
        pic = std::make_shared<BitmapData>(64, 32, true, 0);
        pic->draw(*root);
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    EXPECT_EQ(pic->getPixel32(5, 5), 0xFFFF0000u);
    // (15, 15) lies in both boxes and shows the later one; (25, 25) lies in the blue box alone.
    EXPECT_EQ(pic->getPixel32(15, 15), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel32(25, 25), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel32(35, 5), 0u); // untouched: still transparent
    // White at half alpha. Red must read 255: a value near 128 would mean the colour was still
    // multiplied by its alpha.
    const uint32_t half = pic->getPixel32(45, 5);
    EXPECT_NEAR(alphaOf(half), 128, 2);
    EXPECT_NEAR(red(half), 255, 2); // straight alpha again after the read-back
}

TEST(DisplayRender, TilesWithColourAlphaAndTheThreeBlends)
{
    std::shared_ptr<BitmapData> colour, blends;
    const bool ran = withWindow([&] {
        // A white tile takes on exactly the colour it is multiplied by, so the results depend only
        // on the numbers in the entries.
        auto white = std::make_shared<BitmapData>(4, 4, true, 0xFFFFFFFF);
        auto sheet = std::make_shared<Tilesheet>(white);
        sheet->addTileRect({0, 0, 4, 4});

        auto tinted = std::make_shared<fw::Shape>();
        // Two entries of six numbers: an orange tile at x = 0 and an untinted one at x = 8. The
        // half-transparent tile follows at x = 16, leaving gaps of 4 pixels.
        const double rgb[] = {0, 0, 0, 1, 0.5, 0, 8, 0, 0, 1, 1, 1};
        sheet->drawTiles(tinted->graphics, rgb, false, Tilesheet::TILE_RGB);
        const double alpha[] = {16, 0, 0, 0.5};
        sheet->drawTiles(tinted->graphics, alpha, false, Tilesheet::TILE_ALPHA);
        // An opaque black ground, over which white at half alpha gives 255 * 0.5, about 128.
        colour = std::make_shared<BitmapData>(24, 4, false, 0xFF000000);
        colour->draw(*tinted);

        // A quarter-grey tile over mid-grey, once per blend.
        auto blended = std::make_shared<fw::Shape>();
        const double quarter[] = {0, 0, 0, 0.25, 0.25, 0.25};
        const int modes[] = {Tilesheet::TILE_BLEND_ADD, Tilesheet::TILE_BLEND_MULTIPLY, Tilesheet::TILE_BLEND_SCREEN};
        for (int i = 0; i < 3; ++i) {
            std::vector<double> d(std::begin(quarter), std::end(quarter));
            // Replaces only x, placing the three tiles at 0, 8 and 16, so each blend works on
            // untouched grey.
            d[0] = i * 8;
            sheet->drawTiles(blended->graphics, d, false, Tilesheet::TILE_RGB | modes[i]);
        }
        blends = std::make_shared<BitmapData>(24, 4, false, 0xFF808080);
        blends->draw(*blended);
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    EXPECT_EQ(colour->getPixel32(1, 1), 0xFFFF8000u);
    EXPECT_EQ(colour->getPixel32(9, 1), 0xFFFFFFFFu);
    EXPECT_NEAR(red(colour->getPixel32(17, 1)), 128, 2);
    // x = 21 is past the last tile, which covers 16 to 19, so the ground must be unchanged.
    EXPECT_EQ(colour->getPixel32(21, 1), 0xFF000000u);

    // A quarter of 255 is about 64 and the ground is 128. Adding gives 192, multiplying 128 * 64 /
    // 255 = 32, and screening 255 - 127 * 191 / 255 = 160. The tolerance of 2 absorbs rounding.
    EXPECT_NEAR(red(blends->getPixel32(1, 1)), 128 + 64, 2);           // add
    EXPECT_NEAR(red(blends->getPixel32(9, 1)), 128 * 64 / 255, 2);     // multiply
    EXPECT_NEAR(red(blends->getPixel32(17, 1)), 255 - 127 * 191 / 255, 2); // screen
    EXPECT_EQ(blends->getPixel32(22, 1), 0xFF808080u);
}

TEST(DisplayRender, LabelText)
{
    std::shared_ptr<BitmapData> pic;
    const bool ran = withWindow([&] {
        auto label = std::make_shared<brisane::fonts::Label>();
        label->setWidth(60);
        label->set_color(0xFFFFFF);
        label->set_text("I!");
        pic = std::make_shared<BitmapData>(16, 8, false, 0xFF000000);
        pic->draw(*label);
    });
    // This store is static and outlives the run, so it is emptied before the skip check and
    // nothing is left for later tests either way.
    brisane::fonts::BitmapFont::_storedFonts.clear();
    if (!ran) GTEST_SKIP() << "no GL context";
    // "I": ### / .#. ; "!" follows after the 4-pixel advance of "I".
    const char* rows[] = {"###.#", ".#..#", ".#..#", ".#...", "###.#", "....."};
    // Compared exactly, with no tolerance, so smoothed or shifted glyphs fail. Column 3 is the gap
    // between the letters, and the last row checks that nothing is drawn below them.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pic->getPixel32(x, y), rows[y][x] == '#' ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
}

TEST(DisplayRender, PicturesThroughAMatrixAndClip)
{
    std::shared_ptr<BitmapData> pic, self;
    const bool ran = withWindow([&] {
        auto src = std::make_shared<BitmapData>(2, 2, true, 0xFF00FF00);
        // A single red pixel at the bottom right tells a correct mapping from a flipped one.
        src->setPixel32(1, 1, 0xFFFF0000);
        pic = std::make_shared<BitmapData>(16, 16, true, 0);
        fw::Matrix m;
        // Scaling comes first, so the offset itself is not scaled. Source pixel (1, 1) lands at (1
        // * 4 + 2, 1 * 4 + 3) = (6, 7) and covers 4 x 4 pixels from there.
        m.scale(4, 4);
        m.translate(2, 3);
        // The clip is in the target's pixels: it keeps x below 8, cutting the red block, which
        // spans 6 to 9, in half.
        pic->draw(src, m, fw::BlendMode::NORMAL, fw::Rect{0, 0, 8, 16});
        // A picture drawn into itself, moved.
        self = std::make_shared<BitmapData>(4, 1, true, 0);
        self->setPixel32(0, 0, 0xFF0000FF);
        fw::Matrix right;
        right.translate(2, 0);
        // Source and target are the same picture. The blue pixel is copied to x = 2 while the
        // original stays, because the transparent pixels drawn around it change nothing.
        self->draw(self, right);
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    EXPECT_EQ(pic->getPixel32(2, 3), 0xFF00FF00u);
    EXPECT_EQ(pic->getPixel32(6, 7), 0xFFFF0000u);
    EXPECT_EQ(pic->getPixel32(1, 3), 0u);
    EXPECT_EQ(pic->getPixel32(8, 7), 0u); // clipped
    EXPECT_EQ(self->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(self->getPixel32(2, 0), 0xFF0000FFu);
    EXPECT_EQ(self->getPixel32(1, 0), 0u);
}

TEST(DisplayRender, TilesReachTheScreen)
{
    const auto path = (std::filesystem::temp_directory_path() / "yorvane_display_tiles.png").string();
    // A file left from an earlier run could otherwise be loaded as this run's frame.
    std::filesystem::remove(path);
    const bool ran = withWindow(
        [&] {
            fw::Sprite& root = *Application::current();
            // Covers the whole 128 x 64 window in mid-grey, giving the added tile a known ground.
            root.addChild(box(0, 0, 128, 64, 0x808080));
            auto white = std::make_shared<BitmapData>(8, 8, true, 0xFFFFFFFF);
            auto sheet = std::make_shared<Tilesheet>(white);
            sheet->addTileRect({0, 0, 8, 8}, {4, 4});
            auto tiles = std::make_shared<fw::Shape>();
            // One entry of nine numbers: x, y, index, scale 2, rotation 0, three colour parts of
            // 0.25, alpha 1. The flags below must name all of these.
            const double d[] = {20, 20, 0, 2, 0, 0.25, 0.25, 0.25, 1};
            sheet->drawTiles(tiles->graphics, d, false,
                             Tilesheet::TILE_SCALE | Tilesheet::TILE_ROTATION | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA |
                                 Tilesheet::TILE_BLEND_ADD);
            root.addChild(tiles);
        },
        path);
    if (!ran) GTEST_SKIP() << "no GL context";
    // Loaded only after run() has returned, since the frame is written during the run.
    auto shot = BitmapData::fromFile(path);
    ASSERT_TRUE(shot) << BitmapData::lastError();
    EXPECT_NEAR(green(shot->getPixel32(20, 20)), 192, 2); // scaled about its centre: 16 x 16 around (20, 20)
    // The doubled tile spans 12 to 28 both ways, so (13, 13) is just inside and (11, 11) just
    // outside. Scaling about the corner instead would miss (13, 13). Inside, green is 128 + 64 =
    // 192.
    EXPECT_NEAR(green(shot->getPixel32(13, 13)), 192, 2);
    EXPECT_EQ(shot->getPixel32(11, 11), 0xFF808080u);
    std::filesystem::remove(path);
}

TEST(BitmapDataDraw, FailsClearlyWithoutAWindow)
{
    fw::WindowConfig c;
    // Asks for no window outright, so this test runs the same with or without a display and never
    // skips.
    c.headless = true;
    c.maxFrames = 1;
    // Stays empty if draw() does not throw, which then fails the comparison at the end.
    std::string error;
    Application::run(c, [&] {
        BitmapData pic(4, 4);
        try {
            pic.draw(*box(0, 0, 2, 2, 0));
        } catch (const fw::ScriptError& e) {
            // Caught inside the callback, so the run finishes normally and the exact message can
            // be compared afterwards.
            error = e.what();
        }
    });
    EXPECT_EQ(error, "BitmapData.draw needs a graphics context: running without a window");
}
