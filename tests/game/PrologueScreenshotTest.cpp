// The prologue's closing on screen: a new game played by the real program
// under the test's X display (the play-through's controls, fixed 10 ms
// frames) to a frame late in the prologue's closing, when the heroine has
// walked out and the village, its lanterns and its gate have faded in over
// the sky and the hills; the picture, reduced to a tenth of its size, is
// compared with tests/data/render/prologue-closing.png. Skipped without a
// display. YORVANE_UPDATE_REFERENCE=1 writes a new reference instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../framework/render/ScreenshotCompare.h"

TEST(PrologueScreenshot, TheClosingShowsTheVillageItsLanternsAndItsGate)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    // The closing starts near frame 3050 (the heroine past x 2100); the gate
    // is in full by 10 s after, and the map follows at 16 s.
    std::string why;
    auto shot = screenshot_test::takeShot(YORVANE_GAME_DIR "/yorvane", 4400,
                                          "YORVANE_INPUT='" YORVANE_TEST_DATA "/game/playthrough.input'", why, 10);
    ASSERT_TRUE(shot) << why;
    ASSERT_EQ(shot->width(), 1200);
    ASSERT_EQ(shot->height(), 660);
    // Not an empty orange screen: the scenery's colours cover most of it.
    auto small = screenshot_test::reduced(*shot);
    int sky = 0;
    for (int y = 0; y < small->height(); ++y)
        for (int x = 0; x < small->width(); ++x) {
            const uint32_t p = small->getPixel32(x, y) & 0xFFFFFF;
            sky += std::abs(int(p >> 16) - 0xF0) < 12 && std::abs(int((p >> 8) & 0xFF) - 0xA0) < 12 &&
                   std::abs(int(p & 0xFF) - 0x60) < 12;
        }
    EXPECT_LT(sky, small->width() * small->height() / 2) << "mostly bare sky";
    screenshot_test::expectMatchesReference(*shot, YORVANE_TEST_DATA "/render/prologue-closing.png");
}
