// The sample scene on screen: the game runs a fixed number of fixed-length
// frames under the test's X display and writes its last frame; the picture,
// reduced to a tenth of its size, is compared with the committed reference
// tests/data/render/sample-scene.png. Skipped without a display.
// YORVANE_UPDATE_REFERENCE=1 writes a new reference instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotCompare.h"

TEST(DisplayScreenshot, SampleSceneMatchesTheReference)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    std::string why;
    auto shot = screenshot_test::takeShot(YORVANE_SHOWCASE_EXE, 90, "", why);
    ASSERT_TRUE(shot) << why;
    ASSERT_EQ(shot->width(), 1200);
    ASSERT_EQ(shot->height(), 660);
    screenshot_test::expectMatchesReference(*shot, YORVANE_TEST_DATA "/render/sample-scene.png");
}
