/*
 * Draws the hero's sheets and builds a bitmap font, both out of plain filled rectangles. write()
 * goes through the scales and sheets first, drawing every frame into its grid cell, then hands the
 * same folder and file map to writeFont(). That last step looks up the default font in the map, so
 * the caller has to enter it before calling. Positions stay in game pixels up to rect(), which
 * takes the scale separately, while each image is allocated at its scaled size. The first failed
 * save ends the run with false, and nothing here undoes the earlier saves.
 */
#include "sample/SpriteGen.h"
#include "tools/assetgen/GenFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace sample {

using assetgen::rect;
using assetgen::save;
using assetgen::saveText;

namespace {

const int kScales[] = {1, 2, 3};
constexpr int kHero = 1, kFont = 5;

// A sheet: its frame size in game pixels, grid and frame count.
struct Sheet {
    int animID, frameW, frameH, across, down, frames;
};
// The animID selects the pose in hero() and ends the file name. The frame count may be below
// across * down: sheet 2 has four cells but three frames, so its last cell stays transparent.
const Sheet kSheets[] = {{0, 16, 24, 2, 1, 2}, {1, 16, 24, 4, 1, 4}, {2, 16, 24, 2, 2, 3}, {3, 16, 16, 1, 1, 1}};

// The hero in one frame whose top-left is (x, y): head, body and two legs
// that move with the frame; a crouch when the frame is 16 high.
void hero(fw::BitmapData& b, int s, int x, int y, int h, int animID, int frame)
{
    const uint32_t skin = 0xFFF0C090, coat = 0xFF3060C0, legs = 0xFF202840;
    // In the jump, frames 0, 1 and 2 lift the feet by 4, 2 and 0 pixels while the body sinks one
    // pixel per frame, so the legs grow from 3 to 4 to 5 pixels.
    const int lift = animID == 2 ? 4 - 2 * frame : 0; // the jump rises and falls
    const int top = y + (h == 16 ? 0 : 2) + (animID == 2 ? frame : 0);
    rect(b, s, x + 5, top, 6, 5, skin);
    rect(b, s, x + 3, top + 5, 10, h == 16 ? 6 : 10, coat);
    const int legTop = top + (h == 16 ? 11 : 15);
    // The legs fill what is left down to the frame's bottom edge, less the lift. A standing hero
    // has legTop at y + 17 and legs of 7; the crouch has y + 11 and 5.
    const int legH = y + h - legTop - lift;
    // The legs shift in opposite directions: even walk frames put them side by side at x + 5 and x
    // + 8, odd ones apart at x + 3 and x + 10.
    const int swing = animID == 1 ? (frame % 2 == 0 ? 1 : -1) : 0;
    rect(b, s, x + 4 + swing, legTop, 3, std::max(legH, 1), legs);
    rect(b, s, x + 9 - swing, legTop, 3, std::max(legH, 1), legs);
    if (animID == 0 && frame == 1) rect(b, s, x + 6, top + 2, 4, 1, 0xFF000000); // a blink
}

// One glyph of an AngelCode descriptor.
struct Glyph {
    int id, x, y, w, h, xoffset, yoffset, xadvance;
};

// The leading space and the =" in the key make the whole name match, so "x" does not hit xoffset.
// A missing attribute and a value that is not a number both give 0.
int attribute(const std::string& line, const char* name)
{
    const std::string key = std::string(" ") + name + "=\"";
    const size_t at = line.find(key);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + key.size());
}

// Works line by line, so each char element must stand on a line of its own. The space in "<char "
// keeps the "<chars" element out. A file that cannot be opened gives an empty list, which
// writeFont() reports as a failure.
std::vector<Glyph> readGlyphs(const fs::path& descriptor)
{
    std::ifstream in(descriptor);
    std::vector<Glyph> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("<char ") != std::string::npos)
            out.push_back({attribute(line, "id"), attribute(line, "x"), attribute(line, "y"), attribute(line, "width"),
                           attribute(line, "height"), attribute(line, "xoffset"), attribute(line, "yoffset"),
                           attribute(line, "xadvance")});
    return out;
}

bool writeFont(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    auto fnt = files.find("assets/graphics/default-font.fnt");
    auto png = files.find("assets/graphics/default-font.png");
    if (fnt == files.end() || png == files.end()) {
        std::fprintf(stderr, "the sample has no default font to make its font from\n");
        return false;
    }
    const std::vector<Glyph> glyphs = readGlyphs(fnt->second);
    auto source = fw::BitmapData::fromFile(png->second.string());
    if (!source || glyphs.empty()) {
        std::fprintf(stderr, "%s: could not read the default font\n", png->second.c_str());
        return false;
    }
    for (int s : kScales) {
        // Glyphs enlarged by the scale, amber on transparent.
        fw::BitmapData image(source->width() * s, source->height() * s, true, 0);
        // Every source pixel with some alpha becomes one fully opaque s x s square; its own colour
        // and degree of transparency are dropped.
        for (int y = 0; y < source->height(); ++y)
            for (int x = 0; x < source->width(); ++x)
                if (source->getPixel32(x, y) >> 24) rect(image, s, x, y, 1, 1, 0xFFFFB020);
        std::ostringstream d;
        // All measures are multiplied by the scale to agree with the enlarged picture: at 3x the
        // line height is 21 and the base 15.
        d << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Yorvane sample\" size=\"" << 7 * s << "\"/>\n"
          << "  <common lineHeight=\"" << 7 * s << "\" base=\"" << 5 * s << "\" scaleW=\"" << image.width()
          << "\" scaleH=\"" << image.height() << "\" pages=\"1\"/>\n"
          << "  <pages><page id=\"0\" file=\"font-" << kFont << ".png\"/></pages>\n"
          << "  <chars count=\"" << glyphs.size() << "\">\n";
        for (const Glyph& g : glyphs)
            d << "    <char id=\"" << g.id << "\" x=\"" << g.x * s << "\" y=\"" << g.y * s << "\" width=\"" << g.w * s
              << "\" height=\"" << g.h * s << "\" xoffset=\"" << g.xoffset * s << "\" yoffset=\"" << g.yoffset * s
              << "\" xadvance=\"" << g.xadvance * s << "\" page=\"0\" chnl=\"15\"/>\n";
        d << "  </chars>\n</font>\n";
        // The descriptor names its picture without a folder, so both files share this base path.
        const std::string base = "assets/graphics/" + std::to_string(s) + "x/font-" + std::to_string(kFont);
        if (!save(image, folder, base + ".png", files) || !saveText(d.str(), folder, base + ".fnt", files))
            return false;
    }
    return true;
}

} // namespace

bool SpriteGen::write(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    for (int s : kScales) {
        for (const Sheet& sh : kSheets) {
            fw::BitmapData image(sh.frameW * sh.across * s, sh.frameH * sh.down * s, true, 0);
            // Frames fill the grid row by row: in the 2 x 2 sheet, frame 2 lands in column 0, row
            // 1, at (0, 24).
            for (int i = 0; i < sh.frames; ++i)
                hero(image, s, sh.frameW * (i % sh.across), sh.frameH * (i / sh.across), sh.frameH, sh.animID, i);
            const std::string rel = "assets/graphics/" + std::to_string(s) + "x/sprite-" + std::to_string(kHero) + "-" +
                                    std::to_string(sh.animID) + ".png";
            if (!save(image, folder, rel, files)) return false;
        }
    }
    return writeFont(folder, files);
}

} // namespace sample
