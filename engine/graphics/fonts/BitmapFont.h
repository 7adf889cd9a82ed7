#pragma once
// The engine's text renderer: one picture holding every glyph, cut into a
// tile sheet, and a map from character code to glyph. Text is drawn in one
// batched tile call: `render` appends one entry per glyph to a draw-data list
// the caller owns (x, y, tile, scale, rotation, red, green, blue, alpha; or
// x, y, tile while `skipFlags` is set), `drawText` draws the whole list.
//
// Text is a sequence of bytes, each one character code; "~x" followed by
// four hexadecimal digits is one character of any code.
//
// Fonts are filled from an AngelCode description (`loadAngelCode`) or from a
// picture with the glyphs as boxes on a plain background (`loadPixelizer`).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Object.h"

namespace pugi {
class xml_node;
}

namespace fw {
class BitmapData;
class Graphics;
class Tilesheet;
}

namespace brisane::fonts {

class FontSymbol;

class BitmapFont : public fw::Object {
    FW_CLASS_INFO
public:
    using Glyphs = std::unordered_map<int32_t, std::shared_ptr<FontSymbol>>;

    std::shared_ptr<Glyphs> _glyphs = std::make_shared<Glyphs>(); // by character code; null after dispose
    int32_t _num_letters = 0;                  // glyphs added since the last reset
    std::shared_ptr<fw::Tilesheet> _tileSheet; // tile n: the n-th glyph added
    std::string _glyphString;                  // the characters in load order
    int32_t _maxHeight = 0;                    // line height, font pixels
    fw::Point _point;                          // the pen while rendering

    static std::map<std::string, std::shared_ptr<BitmapFont>> _storedFonts;
    static int32_t _flags;  // tile flags of drawText: scale, rotation, colour and alpha
    static bool skipFlags;  // while true, render writes x, y and tile only

    // Reset, then the glyphs of the "char" elements of the description's glyph list
    // over `image`. A null image or a description without a glyph list leaves the font empty.
    std::shared_ptr<BitmapFont> loadAngelCode(const std::shared_ptr<fw::BitmapData>& image,
                                              const pugi::xml_node& description);
    // Reset, then one glyph per box of `image`, named by `letters` in box order.
    std::shared_ptr<BitmapFont> loadPixelizer(const std::shared_ptr<fw::BitmapData>& image, const std::string& letters);
    virtual void reset();
    // Finds the glyph boxes of `image` (appended to `rects`, top band first, left to
    // right) and returns a copy with the background colour made transparent.
    virtual std::shared_ptr<fw::BitmapData> prepareBitmapData(const std::shared_ptr<fw::BitmapData>& image,
                                                               std::vector<fw::Rect>& rects);
    virtual void dispose();
    virtual void setGlyph(int32_t code, const fw::Rect& rect, int32_t tile, int32_t xoffset = 0, int32_t yoffset = 0,
                          int32_t xadvance = 0);
    // Appends the glyphs of one line of text at (x, y); the pen never moves down.
    virtual void render(std::vector<double>& drawData, const std::string& text, int32_t color, double alpha, int32_t x,
                        int32_t y, int32_t letterSpacing, double scale, bool useColor = true);
    virtual int32_t toARGB(int32_t rgb, int32_t alpha);
    // Draws the draw data in one batched call (`_flags`, or `flags` when `useGivenFlags`).
    virtual void drawText(fw::Graphics& graphics, const std::vector<double>& drawData, bool useGivenFlags = false,
                          int32_t flags = 0);
    virtual int32_t getTextWidth(const std::string& text, double letterSpacing = 0, double scale = 1);
    virtual int32_t getFontHeight() { return _maxHeight; }
    virtual int32_t get_numLetters() { return _num_letters; }
    virtual bool containsCharacter(const std::string& text);

    static void store(const std::string& name, const std::shared_ptr<BitmapFont>& font);
    static std::shared_ptr<BitmapFont> fetch(const std::string& name); // null when none is stored

    // The character codes of a text; calls f(code) for each (escapes decoded).
    template <class F> static void forEachCode(const std::string& text, F&& f);
    // The code of the escape starting at text[at] ("~x" + four hex digits); 0 when short or unreadable.
    static int32_t escapeCode(const std::string& text, size_t at);

private:
    const FontSymbol* glyph(int32_t code) const;
};

template <class F> void BitmapFont::forEachCode(const std::string& text, F&& f)
{
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        if (text[i] == '~' && i + 1 < n && text[i + 1] == 'x') {
            f(escapeCode(text, i));
            i += 6;
        } else {
            f(int32_t(static_cast<unsigned char>(text[i])));
            ++i;
        }
    }
}

} // namespace brisane::fonts
