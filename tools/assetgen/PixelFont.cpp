/*
 * Loads a glyph table and its picture page, then serves them in two ways: measuring and painting
 * labels directly, and answering width and pixel queries from which FontArt builds whole fonts. A
 * successful read has to come first, because drawing and pixel tests use the page without checking
 * it. Throughout, a page pixel counts as set when its alpha is not zero; its own colour is
 * ignored.
 */
#include "tools/assetgen/PixelFont.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/FontArt.h"

namespace fs = std::filesystem;

namespace assetgen {

// "#FF8000" gives 0xFFFF8000. A parsed colour has full alpha, so a caller can pass 0 as fallback
// and read it back as "not given", even against "#000000".
uint32_t colourAttribute(pugi::xml_node n, uint32_t fallback, const char* name)
{
    const std::string text = n.attribute(name).value();
    if (text.size() == 7 && text[0] == '#') return 0xFF000000u | uint32_t(std::strtoul(text.c_str() + 1, nullptr, 16));
    return fallback;
}

bool PixelFont::read(const std::map<std::string, fs::path>& files)
{
    auto fnt = files.find("assets/graphics/default-font.fnt");
    auto png = files.find("assets/graphics/default-font.png");
    if (fnt == files.end() || png == files.end()) {
        std::fprintf(stderr, "no default font to draw text with\n");
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_file(fnt->second.c_str())) {
        std::fprintf(stderr, "%s: not a readable font descriptor\n", fnt->second.c_str());
        return false;
    }
    pugi::xml_node font = doc.child("font");
    lineHeight_ = font.child("common").attribute("lineHeight").as_int();
    // The values follow the order of Glyph's fields. A repeated id replaces the earlier glyph.
    for (pugi::xml_node c : font.child("chars").children("char"))
        glyphs_[c.attribute("id").as_int()] = {c.attribute("x").as_int(),       c.attribute("y").as_int(),
                                               c.attribute("width").as_int(),   c.attribute("height").as_int(),
                                               c.attribute("xoffset").as_int(), c.attribute("yoffset").as_int(),
                                               c.attribute("xadvance").as_int()};
    page_ = fw::BitmapData::fromFile(png->second.string());
    if (!page_ || glyphs_.empty() || lineHeight_ <= 0) {
        std::fprintf(stderr, "%s: could not read the default font\n", png->second.c_str());
        return false;
    }
    return true;
}

// One clear pixel follows each glyph but the last: two glyphs of advance 5 measure 6 + 6 - 1 = 11.
// Characters without a glyph add nothing, and draw skips them too.
int PixelFont::width(const std::string& text) const
{
    int w = 0;
    // Unsigned, so that codes above 127, such as 165, don't turn negative and miss their glyph.
    for (unsigned char c : text)
        if (auto it = glyphs_.find(c); it != glyphs_.end()) w += it->second.xadvance + 1;
    return w > 0 ? w - 1 : 0;
}

void PixelFont::draw(fw::BitmapData& b, double scale, double x, double y, const std::string& text, uint32_t argb) const
{
    // Dots keep a whole size while their positions are floored: at scale 2.5 they are 2 pixels
    // wide and start at 0, 2 and 5.
    const double px = std::max(1.0, std::floor(scale));
    for (unsigned char c : text) {
        auto it = glyphs_.find(c);
        if (it == glyphs_.end()) continue;
        const Glyph& g = it->second;
        for (int gy = 0; gy < g.h; ++gy)
            for (int gx = 0; gx < g.w; ++gx)
                if (page_->getPixel32(g.x + gx, g.y + gy) >> 24)
                    b.fillRect({std::floor((x + g.xoffset + gx) * scale), std::floor((y + g.yoffset + gy) * scale), px,
                                px},
                               argb);
        x += g.xadvance + 1;
    }
}

int PixelFont::glyphWidth(int code) const
{
    auto it = glyphs_.find(code);
    if (it == glyphs_.end()) return -1;
    const Glyph& g = it->second;
    // The loop tests just the last column: a glyph 6 wide gives 5 when that column is clear, 6
    // when it holds a set pixel.
    int w = std::max(0, g.w - 1); // the clear column every glyph ends in
    for (int x = w; x < g.w; ++x)
        for (int y = 0; y < g.h; ++y)
            if (pixel(code, x, y)) w = x + 1;
    return w;
}

bool PixelFont::pixel(int code, int x, int y) const
{
    auto it = glyphs_.find(code);
    if (it == glyphs_.end()) return false;
    const Glyph& g = it->second;
    return x >= 0 && y >= 0 && x < g.w && y < g.h && (page_->getPixel32(g.x + x, g.y + y) >> 24) != 0;
}

bool PixelFont::writeFonts(const std::vector<pugi::xml_node>& fonts, const std::set<std::string>& scales,
                           const fs::path& work, std::map<std::string, fs::path>& files) const
{
    return FontArt::write(fonts, *this, scales, work, files);
}

} // namespace assetgen
