#pragma once
// The engine's default pixel font (its AngelCode descriptor and glyph
// picture), read once so that the content tool can draw readable text: the
// bitmap fonts that ask for it and the labels of sprites.
//
// The bitmap fonts of a content set are drawn from these glyphs (FontArt).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace fw {
class BitmapData;
}

namespace assetgen {

class PixelFont {
public:
    // Reads "assets/graphics/default-font.fnt" and ".png" from `files`;
    // false, with the fault on standard error, when either is unreadable.
    bool read(const std::map<std::string, std::filesystem::path>& files);

    // The width of `text` in game pixels.
    int width(const std::string& text) const;
    // The glyphs' height in game pixels.
    int height() const { return lineHeight_; }
    // Draws `text` with its top-left corner at (x, y) game pixels of a
    // picture drawn at `scale`.
    void draw(fw::BitmapData& b, double scale, double x, double y, const std::string& text, uint32_t argb) const;

    // The width of the glyph of `code` without the clear column after it
    // (-1: the font has no such glyph), and whether its pixel (x, y) is set.
    int glyphWidth(int code) const;
    bool pixel(int code, int x, int y) const;

    // Writes the fonts of `fonts` at every scale folder (FontArt).
    bool writeFonts(const std::vector<pugi::xml_node>& fonts, const std::set<std::string>& scales,
                    const std::filesystem::path& work, std::map<std::string, std::filesystem::path>& files) const;

private:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
    };
    std::map<int, Glyph> glyphs_;
    std::shared_ptr<fw::BitmapData> page_;
    int lineHeight_ = 0;
};

// The attribute `name` ("#RRGGBB") as opaque ARGB, or `fallback`.
uint32_t colourAttribute(pugi::xml_node n, uint32_t fallback, const char* name = "colour");

} // namespace assetgen
