#pragma once
// What the screenshot tests share: running a runnable folder's program under
// the test's X display for a number of fixed-length frames and taking its
// last frame, and comparing that picture, reduced to a tenth of its size,
// with a committed reference with some tolerance. YORVANE_UPDATE_REFERENCE=1
// writes the reference instead of comparing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/display/BitmapData.h"

namespace screenshot_test {

namespace fs = std::filesystem;

constexpr int kReduce = 10; // references are a tenth of the window's size

// The average colour of each kReduce x kReduce block.
inline std::shared_ptr<fw::BitmapData> reduced(const fw::BitmapData& shot)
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

// Runs `exe` for `frames` frames of 16 ms (or `stepMs`) with `environment`
// (more "NAME=value" words) and a save folder of its own, so a local
// player's saved game cannot change the picture; the last frame, or null
// with the reason in `why`.
inline std::shared_ptr<fw::BitmapData> takeShot(const std::string& exe, int frames, const std::string& environment,
                                                std::string& why, int stepMs = 16)
{
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(std::rand());
    const fs::path shotPath = fs::temp_directory_path() / ("yorvane-shot-" + tag + ".png");
    const fs::path saves = fs::temp_directory_path() / ("yorvane-shot-saves-" + tag);
    fs::create_directories(saves);
    const std::string cmd = "cd '" + fs::temp_directory_path().string() + "' && env SDL_AUDIODRIVER=dummy YORVANE_SAVE_DIR='" +
                            saves.string() + "' YORVANE_FRAMES=" + std::to_string(frames) +
                            " YORVANE_FIXED_STEP_MS=" + std::to_string(stepMs) + " YORVANE_SCREENSHOT='" +
                            shotPath.string() + "' " + environment + " '" + exe + "' >/dev/null 2>&1";
    // How the program ends is the start-up tests' concern; these need the picture.
    const int status = std::system(cmd.c_str());
    auto shot = fw::BitmapData::fromFile(shotPath.string());
    fs::remove(shotPath);
    fs::remove_all(saves);
    if (!shot) why = "no screenshot (the program's exit status was " + std::to_string(status) + "): " + fw::BitmapData::lastError();
    return shot;
}

// Compares the reduced `shot` with the reference picture (or rewrites it).
// Renderers may differ by a little everywhere (filtering, rounding); a
// missing or moved picture changes whole blocks.
inline void expectMatchesReference(const fw::BitmapData& shot, const std::string& reference)
{
    auto small = reduced(shot);
    if (const char* update = std::getenv("YORVANE_UPDATE_REFERENCE"); update && std::string(update) == "1") {
        ASSERT_TRUE(small->savePNG(reference)) << fw::BitmapData::lastError();
        GTEST_SKIP() << "reference written: " << reference;
    }
    auto want = fw::BitmapData::fromFile(reference);
    ASSERT_TRUE(want) << fw::BitmapData::lastError();
    ASSERT_EQ(want->width(), small->width());
    ASSERT_EQ(want->height(), small->height());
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
    EXPECT_LE(mean, 2.0) << reference;
    EXPECT_LE(worst, 48) << reference;
}

} // namespace screenshot_test
