// The contact sheet of tools/screens: many pictures scaled down side by
// side in one PNG, each with its caption written under it in the engine's
// built-in pixel font.
//
//   yorvane_contactsheet <sheet.png> <columns> <thumbnail width> <list>
//
// <list> holds one picture a line: its PNG file, a tab, its caption. A
// picture that cannot be read is shown as a dark red box captioned as
// given, and named on standard error; the sheet is still written.
// Exit code 0 when the sheet was written, 1 otherwise.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "framework/display/BitmapData.h"

namespace {

constexpr uint32_t kBackground = 0xFF202024, kCaption = 0xFFF0F0F0, kMissing = 0xFF601818;
constexpr int kGap = 8, kTextScale = 2, kCaptionGap = 4;

struct Glyph {
    int width = 0, height = 0;
    std::string bits; // width x height, row by row, '1' set
};

// The built-in font's glyphs by character.
std::map<char, Glyph> readFont()
{
    std::map<char, Glyph> glyphs;
    const std::string& d = brisane::fonts::DefaultFontGenerator::fontData;
    for (size_t at = 0; at + 3 <= d.size();) {
        Glyph g;
        const char c = d[at];
        g.width = d[at + 1] - '0';
        g.height = d[at + 2] - '0';
        at += 3;
        if (g.width < 0 || g.width > 9 || g.height < 0 || g.height > 9 || at + size_t(g.width * g.height) > d.size())
            break;
        g.bits = d.substr(at, size_t(g.width * g.height));
        at += g.bits.size();
        glyphs[c] = g;
    }
    return glyphs;
}

int textWidth(const std::map<char, Glyph>& font, const std::string& text)
{
    int w = 0;
    for (char c : text) {
        auto g = font.find(c);
        w += (g != font.end() ? g->second.width : 4) * kTextScale;
    }
    return w;
}

// The longest start of `text` that fits `width`, ending in ".." when cut.
std::string fitted(const std::map<char, Glyph>& font, std::string text, int width)
{
    if (textWidth(font, text) <= width) return text;
    while (!text.empty() && textWidth(font, text + "..") > width) text.pop_back();
    return text + "..";
}

void drawText(fw::BitmapData& sheet, const std::map<char, Glyph>& font, const std::string& text, int x, int y)
{
    for (char c : text) {
        auto found = font.find(c);
        if (found == font.end()) found = font.find('?');
        if (found == font.end()) continue;
        const Glyph& g = found->second;
        for (int r = 0; r < g.height; ++r)
            for (int col = 0; col < g.width; ++col)
                if (g.bits[size_t(r * g.width + col)] == '1')
                    sheet.fillRect(fw::Rect(x + col * kTextScale, y + r * kTextScale, kTextScale, kTextScale),
                                   kCaption);
        x += g.width * kTextScale;
    }
}

// `picture` shrunk to `width` x `height`, each pixel the mean of the pixels it covers.
void drawScaled(fw::BitmapData& sheet, const fw::BitmapData& picture, int left, int top, int width, int height)
{
    const double sx = double(picture.width()) / width, sy = double(picture.height()) / height;
    for (int y = 0; y < height; ++y) {
        const int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
        for (int x = 0; x < width; ++x) {
            const int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
            uint64_t sum[3] = {0, 0, 0}, n = 0;
            for (int v = y0; v < y1 && v < picture.height(); ++v)
                for (int u = x0; u < x1 && u < picture.width(); ++u) {
                    const uint32_t p = picture.getPixel32(u, v);
                    sum[0] += (p >> 16) & 0xFF;
                    sum[1] += (p >> 8) & 0xFF;
                    sum[2] += p & 0xFF;
                    ++n;
                }
            if (n == 0) continue;
            sheet.setPixel32(left + x, top + y,
                             0xFF000000u | uint32_t(sum[0] / n) << 16 | uint32_t(sum[1] / n) << 8 | uint32_t(sum[2] / n));
        }
    }
}

struct Entry {
    std::string file, caption;
    std::shared_ptr<fw::BitmapData> picture;
};

int usage()
{
    std::fprintf(stderr, "usage: yorvane_contactsheet <sheet.png> <columns> <thumbnail width> <list>\n"
                         "  <list>: one picture a line, its PNG file, a tab, its caption\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) return usage();
    const std::string out = argv[1];
    const int columns = std::atoi(argv[2]), thumbWidth = std::atoi(argv[3]);
    if (columns < 1 || columns > 100 || thumbWidth < 16 || thumbWidth > 4000) return usage();

    std::ifstream list(argv[4]);
    if (!list) {
        std::fprintf(stderr, "yorvane_contactsheet: cannot read the list \"%s\"\n", argv[4]);
        return 1;
    }
    std::vector<Entry> entries;
    for (std::string line; std::getline(list, line);) {
        if (line.empty()) continue;
        const size_t tab = line.find('\t');
        Entry e{line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1), nullptr};
        e.picture = fw::BitmapData::fromFile(e.file);
        if (!e.picture) std::fprintf(stderr, "yorvane_contactsheet: %s\n", fw::BitmapData::lastError().c_str());
        entries.push_back(std::move(e));
    }
    if (entries.empty()) {
        std::fprintf(stderr, "yorvane_contactsheet: the list \"%s\" names no picture\n", argv[4]);
        return 1;
    }

    // Every thumbnail has the shape of the first picture read.
    int thumbHeight = thumbWidth * 9 / 16;
    for (const Entry& e : entries)
        if (e.picture) {
            thumbHeight = std::max(1, thumbWidth * e.picture->height() / e.picture->width());
            break;
        }
    const auto font = readFont();
    const int captionHeight = 7 * kTextScale;
    const int cellWidth = thumbWidth + kGap, cellHeight = thumbHeight + kCaptionGap + captionHeight + kGap;
    const int rows = (int(entries.size()) + columns - 1) / columns;
    const int used = std::min(columns, int(entries.size()));
    fw::BitmapData sheet(kGap + used * cellWidth, kGap + rows * cellHeight, false, kBackground);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int left = kGap + int(i) % columns * cellWidth, top = kGap + int(i) / columns * cellHeight;
        if (entries[i].picture)
            drawScaled(sheet, *entries[i].picture, left, top, thumbWidth, thumbHeight);
        else
            sheet.fillRect(fw::Rect(left, top, thumbWidth, thumbHeight), kMissing);
        drawText(sheet, font, fitted(font, entries[i].caption, thumbWidth), left, top + thumbHeight + kCaptionGap);
    }
    if (!sheet.savePNG(out)) {
        std::fprintf(stderr, "yorvane_contactsheet: %s\n", fw::BitmapData::lastError().c_str());
        return 1;
    }
    return 0;
}
