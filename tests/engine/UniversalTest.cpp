/*
 * Checks how a window size, a set of enabled image scales and a scaling mode become an image base,
 * a scale, an offset and the clip and restore sizes. Each test starts from one baseline input,
 * changes what it needs and passes it to the static computeScreen, which hands back a result, so
 * no window or root object is involved. The traces written on the way are captured and, in one
 * test, compared line by line.
 */
#include <gtest/gtest.h>

#include "engine/Universal.h"
#include "framework/rt/Trace.h"

using brisane::ScreenInput;
using brisane::Universal;

namespace {
// The stage is exactly three times the 400 x 220 config size, so with 3x enabled nothing is left
// to scale. Entries 2, 3 and 4 of the list, counted from 0, enable 2x, 3x and 4x.
ScreenInput gameWindow(std::vector<bool> scales)
{
    ScreenInput in;
    in.stageWidth = 1200;
    in.stageHeight = 660;
    in.displayWidth = 1920;
    in.displayHeight = 1080;
    in.dpi = 96;
    in.scales = std::move(scales);
    in.configWidth = 400;
    in.configHeight = 220;
    in.gameScale = 3;
    in.maxScale = 1;
    in.gameImageBase = "3x";
    in.scaleMode = Universal::SCALE_TO_FIT_LETTERBOX;
    in.landscape = true;
    return in;
}
} // namespace

TEST(Universal, ScreenScalingCases)
{
    struct Case {
        const char* name;
        ScreenInput in;
        double SCALE;
        const char* imgBase;
        double scale, x, y;
        int clipW, clipH, restoreW, restoreH;
    };
    ScreenInput unscaled = gameWindow({true, false, true, true, false});
    unscaled.stageWidth = 400;
    unscaled.stageHeight = 220;
    ScreenInput integer = gameWindow({true, true, true, true, true});
    integer.scaleMode = Universal::NO_SCALING;
    integer.stageWidth = 1300; // room for one whole scale, centred
    integer.stageHeight = 700;
    ScreenInput fill = gameWindow({true, false, true, false, false});
    fill.scaleMode = Universal::SCALE_TO_FIT_FILL;
    ScreenInput fullMode = gameWindow({true, false, true, true, false});
    fullMode.scaleMode = Universal::FULLSCREEN;
    // Copied from the integer case so that the mode is the one difference.
    ScreenInput oddMode = integer;
    oddMode.scaleMode = 9; // any other value is integer scaling

    // With 3x off, 2x images give 800 x 440, and 1200 / 800 leaves a scale of 1.5. Integer scaling
    // at 3x covers 1200 x 660 of 1300 x 700, and half of the spare 100 and 40 gives the offset 50,
    // 20. In full screen the restore size is the config size divided by 3, in whole numbers: 133 x
    // 73.
    const Case cases[] = {
        {"3x enabled: letterbox at scale 1", gameWindow({true, false, true, true, false}), 3, "3x", 1, 0, 0, 1200, 660, 400, 220},
        {"only 1x and 2x: 2x scaled by 1.5", gameWindow({true, false, true, false, false}), 2, "2x", 1.5, 0, 0, 800, 440, 400, 220},
        {"short list never selects 4x", gameWindow({true, true, true, true}), 3, "3x", 1, 0, 0, 1200, 660, 400, 220},
        {"unscaled window uses gameScale and gameImageBase", unscaled, 3, "3x", 1, 0, 0, 3600, 1980, 400, 220},
        {"integer scaling centres", integer, 3, "3x", 1, 50, 20, 1200, 660, 400, 220},
        {"unknown mode is integer scaling", oddMode, 3, "3x", 1, 50, 20, 1200, 660, 400, 220},
        {"fill takes the larger ratio", fill, 2, "2x", 0.5, 400, 220, 800, 440, 400, 220},
        {"full screen scales by the theoretical scale", fullMode, 3, "3x", 3, 0, 0, 400, 220, 133, 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::TraceCapture cap;
        auto r = Universal::computeScreen(c.in);
        EXPECT_DOUBLE_EQ(r.SCALE, c.SCALE);
        EXPECT_EQ(r.IMG_BASE, c.imgBase);
        EXPECT_DOUBLE_EQ(r.scaleX, c.scale);
        EXPECT_DOUBLE_EQ(r.scaleY, c.scale);
        EXPECT_DOUBLE_EQ(r.x, c.x);
        EXPECT_DOUBLE_EQ(r.y, c.y);
        EXPECT_EQ(r.clipWidth, c.clipW);
        EXPECT_EQ(r.clipHeight, c.clipH);
        EXPECT_EQ(r.restoreWidth, c.restoreW);
        EXPECT_EQ(r.restoreHeight, c.restoreH);
    }
}

TEST(Universal, TracesOfTheLetterboxCase)
{
    fw::TraceCapture cap;
    Universal::computeScreen(gameWindow({true, false, true, true, false}));
    // The order counts as well as the text. Stage Width is the config width of 400, while Screen
    // Width is the stage width of 1200.
    const std::vector<std::string> expected = {
        "Universal:222: Stage Width: 400",   "Universal:223: Stage Height: 220",
        "Universal:224: Screen Width: 1200", "Universal:225: Screen Height: 660",
        "Universal:226: Screen DPI: 96",     "Universal:374: Theoretical Scale: 3",
        "Universal:386: Max Scale: 1",       "Universal:387: Engine Scale: 3x",
        "Universal:443: 1920",               "Universal:444: 1080",
        "Universal:445: true",               "Universal:456: Algorithm: Scale to Fit (Letterbox)",
        "Universal:526: Scale X: 1",         "Universal:527: Scale Y: 1",
    };
    EXPECT_EQ(cap.lines(), expected);
}

TEST(Universal, DeviceFlagsByExactSize)
{
    ScreenInput in = gameWindow({true, true, true, true, true});
    in.configWidth = 480;
    in.configHeight = 320;
    in.stageWidth = 2048;
    in.stageHeight = 1536;
    fw::TraceCapture cap;
    auto r = Universal::computeScreen(in);
    EXPECT_TRUE(r.isTabletIOS);
    EXPECT_FALSE(r.isStandardIOS);
    // 2048 / 480 is about 4.27 and 1536 / 320 is 4.8, while the expected scale is the whole number
    // 4. The 4x images can be chosen because the fifth entry is on.
    EXPECT_DOUBLE_EQ(r.theoreticalScale, 4);
    EXPECT_EQ(r.IMG_BASE, "4x");
}
