// The sample scene on screen: the game runs a fixed number of fixed-length
// frames under the test's X display and writes its last frame; the picture,
// reduced to a tenth of its size, is compared with the committed reference
// tests/data/render/sample-scene.png. Skipped without a display.
// YORVANE_UPDATE_REFERENCE=1 writes a new reference instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kReduce = 10; // the reference is a tenth of the window's size

// The average colour of each kReduce x kReduce block.
std::shared_ptr<fw::BitmapData> reduced(const fw::BitmapData& shot)
{
    const int w = shot.width() / kReduce, h = shot.height() / kReduce;
    auto out = std::make_shared<fw::BitmapData>(w, h, false, 0xFF000000);
    for (int by = 0; by < h; ++by)
        for (int bx = 0; bx < w; ++bx) {
            uint32_t sum[3] = {};
            for (int y = 0; y < kReduce; ++y)
                for (int x = 0; x < kReduce; ++x) {
                    const uint32_t p = shot.getPixel32(bx * kReduce + x, by * kReduce + y);
                    for (int k = 0; k < 3; ++k) sum[k] += (p >> (16 - 8 * k)) & 0xFF;
                }
            const uint32_t n = kReduce * kReduce;
            out->setPixel32(bx, by, 0xFF000000u | (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n);
        }
    return out;
}

} // namespace

TEST(DisplayScreenshot, SampleSceneMatchesTheReference)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    const fs::path shotPath = fs::temp_directory_path() / ("yorvane-shot-" + std::to_string(::getpid()) + ".png");
    // A save folder of its own, so a local player's saved game cannot change the picture.
    const fs::path saves = fs::temp_directory_path() / ("yorvane-shot-saves-" + std::to_string(::getpid()));
    fs::create_directories(saves);
    const std::string cmd = "cd '" + fs::temp_directory_path().string() + "' && env SDL_AUDIODRIVER=dummy YORVANE_SAVE_DIR='" +
                            saves.string() + "' YORVANE_FRAMES=90 YORVANE_FIXED_STEP_MS=16 YORVANE_SCREENSHOT='" +
                            shotPath.string() + "' '" YORVANE_SHOWCASE_EXE "' >/dev/null 2>&1";
    // How the program ends is the start-up tests' concern; this one needs the picture.
    const int status = std::system(cmd.c_str());
    auto shot = fw::BitmapData::fromFile(shotPath.string());
    fs::remove(shotPath);
    fs::remove_all(saves);
    ASSERT_TRUE(shot) << "no screenshot (the game's exit status was " << status << "): " << fw::BitmapData::lastError();
    ASSERT_EQ(shot->width(), 1200);
    ASSERT_EQ(shot->height(), 660);
    auto small = reduced(*shot);

    const std::string reference = YORVANE_TEST_DATA "/render/sample-scene.png";
    if (const char* update = std::getenv("YORVANE_UPDATE_REFERENCE"); update && std::string(update) == "1") {
        ASSERT_TRUE(small->savePNG(reference)) << fw::BitmapData::lastError();
        GTEST_SKIP() << "reference written: " << reference;
    }
    auto want = fw::BitmapData::fromFile(reference);
    ASSERT_TRUE(want) << fw::BitmapData::lastError();
    ASSERT_EQ(want->width(), small->width());
    ASSERT_EQ(want->height(), small->height());
    // Renderers may differ by a little everywhere (filtering, rounding); a
    // missing or moved picture changes whole blocks.
    long total = 0;
    int worst = 0;
    for (int y = 0; y < small->height(); ++y)
        for (int x = 0; x < small->width(); ++x) {
            const uint32_t a = small->getPixel32(x, y), b = want->getPixel32(x, y);
            for (int k = 0; k < 3; ++k) {
                const int d = std::abs(int((a >> (8 * k)) & 0xFF) - int((b >> (8 * k)) & 0xFF));
                total += d;
                worst = std::max(worst, d);
            }
        }
    const double mean = double(total) / (small->width() * small->height() * 3);
    EXPECT_LE(mean, 2.0);
    EXPECT_LE(worst, 48);
}
