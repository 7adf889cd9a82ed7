// Each area on screen in its own tiles: the real program under the test's X
// display started at one level of each kind of place (a field, a forest, a
// sea shore, a mountain, a volcano, a cave, a house, a temple room) and run
// 150 frames of 16 ms, the player standing at her start; the picture,
// reduced to a tenth of its size, is compared with
// tests/data/render/area-<kind>.png. Skipped without a display.
// YORVANE_UPDATE_REFERENCE=1 writes new references instead (after a level's
// start is redrawn).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../framework/render/ScreenshotCompare.h"

namespace {

struct Area {
    const char* kind;
    int scene;
};

class AreaScreenshot : public testing::TestWithParam<Area> {};

TEST_P(AreaScreenshot, TheLevelsStartShowsTheAreasOwnTiles)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    const Area& a = GetParam();
    std::string why;
    auto shot = screenshot_test::takeShot(YORVANE_GAME_DIR "/yorvane", 150,
                                          "YORVANE_START_SCENE=" + std::to_string(a.scene), why);
    ASSERT_TRUE(shot) << why;
    ASSERT_EQ(shot->width(), 1200);
    ASSERT_EQ(shot->height(), 660);
    screenshot_test::expectMatchesReference(*shot, std::string(YORVANE_TEST_DATA "/render/area-") + a.kind + ".png");
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaScreenshot,
                         testing::Values(Area{"field", 1}, Area{"forest", 9}, Area{"shore", 4}, Area{"mountain", 6},
                                         Area{"volcano", 22}, Area{"cave", 29}, Area{"house", 25},
                                         Area{"temple", 67}),
                         [](const testing::TestParamInfo<Area>& i) { return std::string(i.param.kind); });

} // namespace
