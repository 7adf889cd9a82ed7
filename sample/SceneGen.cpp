#include "sample/SceneGen.h"
#include "tools/assetgen/GenFiles.h"

#include <algorithm>
#include <cstdio>

#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace sample {

using assetgen::rect;
using assetgen::save;

namespace {

const int kScales[] = {1, 2, 3};

// Sky fading to a lighter band, with two rounded hills that meet the
// picture's edges at the same height, so the copies join.
fw::BitmapData sky(int s)
{
    const int w = 200, h = 110;
    fw::BitmapData b(w * s, h * s, false, 0xFF6FA8DC);
    for (int band = 0; band < 6; ++band) rect(b, s, 0, 40 + band * 6, w, 6, 0xFF6FA8DC + uint32_t(band) * 0x00080604);
    for (int x = 0; x < w; ++x) {
        const int dx1 = x - 60, dx2 = x - 160;
        const int top1 = 70 + dx1 * dx1 / 60, top2 = 80 + dx2 * dx2 / 50;
        const int top = std::min(std::min(top1, top2), 96);
        rect(b, s, x, top, 1, h - top, 0xFF4E8F4A);
    }
    return b;
}

// A strip of three clouds; frame 1 puffs them up a little.
fw::BitmapData clouds(int s, int frame)
{
    fw::BitmapData b(300 * s, 60 * s, true, 0);
    const int cloud[3][2] = {{20, 20}, {120, 8}, {220, 28}};
    for (const auto& c : cloud) {
        const int grow = frame;
        rect(b, s, c[0], c[1] + 8 - grow, 50 + 2 * grow, 14 + 2 * grow, 0xEEFFFFFF);
        rect(b, s, c[0] + 10, c[1] - grow, 26 + 2 * grow, 10 + grow, 0xEEFFFFFF);
    }
    return b;
}

} // namespace

bool SceneGen::write(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    for (int s : kScales) {
        const std::string dir = "assets/graphics/" + std::to_string(s) + "x/";
        if (!save(sky(s), folder, dir + "background-7-0.png", files) ||
            !save(clouds(s, 0), folder, dir + "background-8-0.png", files) ||
            !save(clouds(s, 1), folder, dir + "background-8-1.png", files))
            return false;
    }
    return true;
}

} // namespace sample
