/*
 * Turns background nodes that have a colour into PNG files, one set for each scale. Shape, size
 * and cleared areas are checked first; then the picture is drawn in game pixels multiplied by the
 * scale, the cleared areas are cut out, and it is saved once per frame. Hills and mist are drawn
 * here, other shapes by SceneryArt.
 */
#include "tools/assetgen/BackdropArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/SceneryArt.h"

namespace assetgen {

namespace {
// The non-empty parts of `text` between `sep`s.
std::vector<std::string> splitOn(const std::string& text, char sep)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        // With no separator left, find gives npos; capping it at the text's length keeps the last
        // part and lets the next step move past the end and stop the loop. "a;;b" gives "a" and
        // "b".
        const size_t to = std::min(text.find(sep, from), text.size());
        if (text.find_first_not_of(" \t\n", from) < to) out.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return out;
}
} // namespace

namespace {

uint32_t withAlpha(uint32_t argb, double alpha)
{
    // Adding 0.5 rounds to the nearest step: 0.55 becomes 140.
    const auto a = uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    return (a << 24) | (argb & 0xFFFFFFu);
}

// Rounded hills along the bottom: each column of game pixels filled from the
// hill line down, two waves of different length making the ridge uneven; a
// darker foot along the bottom.
void hills(fw::BitmapData& b, double s, int w, int h, uint32_t colour)
{
    const double base = h * 0.62, amp = h * 0.12;
    for (int x = 0; x < w; ++x) {
        const double t = 2 * M_PI * x / w;
        // The weights 0.7 and 0.3 keep the ridge within amp of base: for h = 220, between 110 and
        // 162.8. Whole numbers of waves across the width make the left and right edges meet.
        const double top = base - amp * (std::sin(3 * t) * 0.7 + std::sin(5 * t + 1.3) * 0.3);
        fill(b, s, x, top, 1, h - top, colour);
    }
    // Halves each channel; the mask drops the bit shifted in from the channel above, so 0x808080
    // becomes 0x404040.
    fill(b, s, 0, h * 0.9, w, h * 0.1, 0xFF000000u | ((colour >> 1) & 0x7F7F7Fu));
}

// A band of mist: rows of the colour whose opacity rises to the middle of the
// band and falls off again, with a slow wave along its top.
void mist(fw::BitmapData& b, double s, int w, int h, uint32_t colour)
{
    const double top = h * 0.45, bottom = h * 0.95;
    for (int x = 0; x < w; x += 4) {
        const double lift = 6 * std::sin(2 * M_PI * x / w * 2);
        for (int y = int(top + lift); y < int(bottom); y += 2) {
            // Runs from 0 at the lifted top to 1 at the bottom, so the sine gives no opacity at
            // either edge and 0.55 midway.
            const double along = (y - (top + lift)) / (bottom - top - lift);
            fill(b, s, x, y, 4, 2, withAlpha(colour, 0.55 * std::sin(M_PI * std::clamp(along, 0.0, 1.0))));
        }
    }
}

} // namespace

// Stops at the first fault, so pictures of earlier backgrounds may already be saved when it
// returns false.
bool BackdropArt::write(const std::vector<pugi::xml_node>& backgrounds, const std::set<std::string>& scales,
                        const std::filesystem::path& work, std::map<std::string, std::filesystem::path>& files)
{
    for (pugi::xml_node bg : backgrounds) {
        if (!bg.attribute("colour")) continue;
        const std::string id = bg.attribute("id").value(), shape = bg.attribute("shape").value();
        const int w = bg.attribute("width").as_int(400), h = bg.attribute("height").as_int(220);
        const int frames = std::max(1, bg.attribute("numframes").as_int(1));
        if (shape != "hills" && shape != "mist" && !SceneryArt::knows(shape)) {
            std::fprintf(stderr,
                         "background %s: shape=\"%s\": give \"hills\", \"mist\" or one of the scenery shapes "
                         "(stars, roofs, trees, cave, shelves, lanterns, curtain, rays, noise, clouds, meadow)\n",
                         id.c_str(), shape.c_str());
            return false;
        }
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
            std::fprintf(stderr, "background %s: %d x %d is no picture size (1 to 4096 game pixels)\n", id.c_str(), w, h);
            return false;
        }
        const uint32_t colour = colourAttribute(bg, 0xFF808080u);
        const uint32_t accent = colourAttribute(bg, 0xFFF0C860u, "accent");
        std::vector<fw::Rect> clear;
        for (const std::string& part : splitOn(bg.attribute("clear").value(), ';')) {
            int x = 0, y = 0, cw = 0, ch = 0;
            char tail = 0;
            // The trailing %c catches leftovers: "0,0,10,10x" converts five items, not four, and
            // is refused.
            if (std::sscanf(part.c_str(), " %d , %d , %d , %d %c", &x, &y, &cw, &ch, &tail) != 4 || cw <= 0 || ch <= 0) {
                std::fprintf(stderr, "background %s: clear=\"%s\": give x,y,w,h (game pixels) for each part, ';' between\n",
                             id.c_str(), part.c_str());
                return false;
            }
            clear.push_back({double(x), double(y), double(cw), double(ch)});
        }
        for (const std::string& scale : scales) {
            // stod reads the leading number and ignores the rest, so "2x" gives 2.
            const double s = std::stod(scale);
            fw::BitmapData b(std::max(1, int(w * s)), std::max(1, int(h * s)), true, 0);
            if (shape == "hills" || shape == "mist")
                (shape == "hills" ? hills : mist)(b, s, w, h, colour);
            else
                SceneryArt::draw(shape, b, s, w, h, colour, accent);
            // Must follow the drawing, which would otherwise cover the cleared parts again.
            for (const fw::Rect& r : clear) b.fillRect({r.x * s, r.y * s, r.width * s, r.height * s}, 0);
            // The frames share one bitmap, so they all show the same picture.
            for (int f = 0; f < frames; ++f)
                if (!save(b, work, "assets/graphics/" + scale + "/background-" + id + "-" + std::to_string(f) + ".png",
                          files))
                    return false;
        }
    }
    return true;
}

} // namespace assetgen
