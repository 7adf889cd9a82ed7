#include "tools/assetgen/PixelFont.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"

namespace fs = std::filesystem;

namespace assetgen {

uint32_t colourAttribute(pugi::xml_node n, uint32_t fallback)
{
    const std::string text = n.attribute("colour").value();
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
    base_ = font.child("common").attribute("base").as_int();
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

int PixelFont::width(const std::string& text) const
{
    int w = 0;
    for (unsigned char c : text)
        if (auto it = glyphs_.find(c); it != glyphs_.end()) w += it->second.xadvance + 1;
    return w > 0 ? w - 1 : 0;
}

void PixelFont::draw(fw::BitmapData& b, double scale, double x, double y, const std::string& text, uint32_t argb) const
{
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

bool PixelFont::writeFonts(const std::vector<pugi::xml_node>& fonts, const std::set<std::string>& scales,
                           const fs::path& work, std::map<std::string, fs::path>& files) const
{
    for (pugi::xml_node f : fonts) {
        if (!f.attribute("colour")) continue;
        const std::string id = f.attribute("id").value();
        const uint32_t colour = colourAttribute(f, 0xFFFFFFFFu);
        for (const std::string& folder : scales) {
            const int s = std::max(1, int(std::lround(std::stod(folder))));
            fw::BitmapData image(page_->width() * s, page_->height() * s, true, 0);
            for (int y = 0; y < page_->height(); ++y)
                for (int x = 0; x < page_->width(); ++x)
                    if (page_->getPixel32(x, y) >> 24) image.fillRect({double(x * s), double(y * s), double(s), double(s)}, colour);
            std::ostringstream d;
            d << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"" << f.attribute("name").value() << "\" size=\""
              << lineHeight_ * s << "\"/>\n  <common lineHeight=\"" << lineHeight_ * s << "\" base=\"" << base_ * s
              << "\" scaleW=\"" << image.width() << "\" scaleH=\"" << image.height() << "\" pages=\"1\"/>\n"
              << "  <pages><page id=\"0\" file=\"font-" << id << ".png\"/></pages>\n  <chars count=\"" << glyphs_.size()
              << "\">\n";
            for (const auto& [c, g] : glyphs_)
                d << "    <char id=\"" << c << "\" x=\"" << g.x * s << "\" y=\"" << g.y * s << "\" width=\"" << g.w * s
                  << "\" height=\"" << g.h * s << "\" xoffset=\"" << g.xoffset * s << "\" yoffset=\"" << g.yoffset * s
                  << "\" xadvance=\"" << (g.xadvance + 1) * s << "\" page=\"0\" chnl=\"15\"/>\n";
            d << "  </chars>\n</font>\n";
            const std::string base = "assets/graphics/" + folder + "/font-" + id;
            if (!save(image, work, base + ".png", files) || !saveText(d.str(), work, base + ".fnt", files))
                return false;
        }
    }
    return true;
}

} // namespace assetgen
