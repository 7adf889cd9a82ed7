#pragma once
// Draws the bitmap fonts of a content set: for each <font>, at every asset
// scale, "font-<ID>.png" and its AngelCode descriptor "font-<ID>.fnt", with a
// glyph for every printable ASCII character and the tape glyph (code 165,
// written "~x00a5" in a text).
//
// Letters, digits and marks are the default pixel font's, drawn in the
// font's colour="#RRGGBB" (light grey without one). The texts' speech markup
// has its own glyphs in every font: "_" is a blank; "#" a cat, "@" a coin,
// "&" a bone and code 165 a tape, small flat pictures in their own colours.
// The rest depends on the font's kind:
//   plain   "(" and ")" draw nothing, "<" and ">" are a blank; with
//           outline="#RRGGBB" every glyph has a one-pixel rim of that
//           colour, so that it reads on any background;
//   plate="#RRGGBB"  every glyph stands on a plate of that colour with a rim
//           (rim="#RRGGBB", the plate's colour darkened without one): a text
//           is a speech bubble or a banner, "(" and ")" its rounded ends,
//           "<" and ">" a gap with the bubble's tail below it, pointing down
//           to the left or the right; a space, outside the bubble, is clear.
// size="N" draws every pixel of the glyphs N x N game pixels (counters);
// padding="N" leaves N game pixels above and below the glyphs (a line drawn
// over a panel).
//
// A child <glyph char="C" picture="cat"/> (or code="165") draws that
// character as a picture: "cat", "coin", "bone", "tape", "blank" (width="N"
// game pixels) or "panel", a rounded backdrop width="N" game pixels wide
// and as high as the line, in colour="#RRGGBB", for the line drawn over it;
// x="N" leaves N game pixels before the picture.
//
// Every glyph is as wide as its advance and as high as the line (no glyph
// offsets), one clear pixel on each side of its picture, so the letters of
// every font of one size stand the same distance apart and a text measured
// in one font is as wide in another.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetgen {

class PixelFont;

class FontArt {
public:
    // One glyph's picture at 1x: ARGB pixels row by row.
    struct Picture {
        int w = 0, h = 0;
        std::vector<uint32_t> argb;
        Picture() = default;
        Picture(int w, int h) : w(w), h(h), argb(size_t(w) * size_t(h), 0) {}
        uint32_t at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? argb[size_t(y) * w + x] : 0; }
        void set(int x, int y, uint32_t c)
        {
            if (x >= 0 && y >= 0 && x < w && y < h) argb[size_t(y) * w + x] = c;
        }
    };

    // The glyphs of `font` by character code, at 1x, as the font's
    // attributes and children give them; false, with the font and the fault
    // on standard error, for a glyph child it cannot draw.
    static bool glyphs(pugi::xml_node font, const PixelFont& base, std::map<int, Picture>& out);

    // Writes every font of `fonts` at every scale folder ("1x", "2x"...)
    // under `work` and enters the files in `files`.
    static bool write(const std::vector<pugi::xml_node>& fonts, const PixelFont& base,
                      const std::set<std::string>& scales, const std::filesystem::path& work,
                      std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
