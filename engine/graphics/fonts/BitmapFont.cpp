/*
 * Cuts a font picture into tiles and turns strings into lists of tile-drawing numbers. Both
 * loaders reset the font, create the tile sheet and then call setGlyph once per glyph, so the
 * order of those calls fixes the tile numbers. Rendering and measuring walk the text through
 * forEachCode and look each code up in the same map, so a code without a glyph adds nothing to
 * either the picture or the summed advances. Callers collect numbers with render and pass the
 * finished list to drawText. The named fonts and the drawing flags are static and shared by every
 * font.
 */
#include "engine/graphics/fonts/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <pugixml.hpp>

#include "engine/Config.h"
#include "engine/graphics/fonts/FontSymbol.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane::fonts {

std::map<std::string, std::shared_ptr<BitmapFont>> BitmapFont::_storedFonts;
// These flags must match the six values render adds after x, y and tile, since together they set
// how many numbers make up one entry.
int32_t BitmapFont::_flags = fw::Tilesheet::TILE_SCALE | fw::Tilesheet::TILE_ROTATION | fw::Tilesheet::TILE_RGB |
                             fw::Tilesheet::TILE_ALPHA;
// drawText does not look at this switch: a list of three-number entries has to be drawn with
// useGivenFlags and flags that fit it.
bool BitmapFont::skipFlags = false;

namespace {
// A description attribute as an integer: decimal or "0x" hexadecimal; 0 when absent or unreadable.
int32_t attInt(const pugi::xml_node& n, const char* name)
{
    const pugi::xml_attribute a = n.attribute(name);
    return a ? fw::parseInt(a.value()) : 0;
}
} // namespace

// Skips the two marker characters and reads the next four as hexadecimal: "~x0041" gives 65.
int32_t BitmapFont::escapeCode(const std::string& text, size_t at)
{
    // Security check: an escape cut short by the end of the text gives code 0.
    if (at + 6 > text.size()) return 0;
    return fw::parseInt("0x" + text.substr(at + 2, 4));
}

const FontSymbol* BitmapFont::glyph(int32_t code) const
{
    // The map is null after dispose; lookups then find nothing instead of failing.
    if (!_glyphs) return nullptr;
    // Uses find because operator[] would insert a null glyph for every unknown code.
    auto it = _glyphs->find(code);
    return it == _glyphs->end() ? nullptr : it->second.get();
}

std::shared_ptr<BitmapFont> BitmapFont::loadAngelCode(const std::shared_ptr<fw::BitmapData>& image,
                                                      const pugi::xml_node& description)
{
    // Null when no shared_ptr owns this font; the glyphs are loaded all the same, but the caller
    // gets null back.
    auto self = std::static_pointer_cast<BitmapFont>(weak_from_this().lock());
    reset();
    if (!image) return self;
    // Must exist before the first setGlyph, which adds its rectangle only when there is a sheet.
    _tileSheet = std::make_shared<fw::Tilesheet>(image);

    pugi::xml_node chars;
    // Looks at direct "font" children, so the node passed in is the parent of the font element.
    // With several glyph lists the last one wins.
    for (pugi::xml_node font : description.children("font"))
        if (pugi::xml_node c = font.child("chars")) chars = c;
    if (!chars) return self;

    int32_t counter = 0;
    for (pugi::xml_node c : chars.children("char")) {
        fw::Rect rect{double(attInt(c, "x")), double(attInt(c, "y")), double(attInt(c, "width")),
                      double(attInt(c, "height"))};
        fw::Point offset{double(attInt(c, "xoffset")), double(attInt(c, "yoffset"))};
        const int32_t id = attInt(c, "id");
        int32_t advance = attInt(c, "xadvance");
        // Codes up to 255 are kept as one byte and larger ones as an escape, the same spelling
        // forEachCode reads: 1046 becomes "~x0416". A negative id adds no text but still gets a
        // glyph and a tile.
        if (id >= 0 && id <= 255) {
            _glyphString += char(id);
        } else if (id > 255) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "~x%04X", unsigned(id));
            _glyphString += escape;
        }
        // A picture wider than its advance would run into the next glyph, so the advance grows to
        // the width and the glyph starts at the pen: width 12 with advance 10 gives advance 12 and
        // offset 0.
        if (rect.width > advance) {
            advance = int32_t(rect.width);
            offset.x = 0;
        }
        // The space, code 32, gets offset 1 whatever the description says; setGlyph counts that
        // offset into the line height.
        const int32_t yoffset = id == 32 ? 1 : int32_t(std::floor(offset.y));
        setGlyph(id, rect, counter, int32_t(std::floor(offset.x)), yoffset, advance);
        ++counter;
    }
    return self;
}

std::shared_ptr<BitmapFont> BitmapFont::loadPixelizer(const std::shared_ptr<fw::BitmapData>& image,
                                                      const std::string& letters)
{
    auto self = std::static_pointer_cast<BitmapFont>(weak_from_this().lock());
    reset();
    // Must follow reset, which clears the string. The letters are kept even when there is no
    // image.
    _glyphString = letters;
    if (!image) return self;
    std::vector<fw::Rect> rects;
    // This call also fills `rects` and raises _maxHeight, so it has to come after reset and before
    // the loop.
    _tileSheet = std::make_shared<fw::Tilesheet>(prepareBitmapData(image, rects));
    for (size_t i = 0; i < rects.size(); ++i) {
        // The cast keeps bytes above 127 positive, as forEachCode does. Boxes beyond the letters
        // share code 0, the last one winning, yet each still takes a tile: "AB" over three boxes
        // gives codes 65, 66 and 0.
        const int32_t code = i < letters.size() ? int32_t(static_cast<unsigned char>(letters[i])) : 0;
        setGlyph(code, rects[i], int32_t(i), 0, 0, int32_t(std::floor(rects[i].width)));
    }
    return self;
}

// dispose leaves the map null and keeps the line height and the character string, so those are
// renewed here.
void BitmapFont::reset()
{
    dispose();
    _maxHeight = 0;
    _glyphs = std::make_shared<Glyphs>();
    _glyphString.clear();
}

// Scans in bands. A box is as wide as its unbroken run along the top row and as high as the run
// down its left column, so both edges need to be free of background pixels.
std::shared_ptr<fw::BitmapData> BitmapFont::prepareBitmapData(const std::shared_ptr<fw::BitmapData>& image,
                                                              std::vector<fw::Rect>& rects)
{
    if (!image) return nullptr;
    const fw::BitmapData& img = *image;
    const int w = img.width(), h = img.height();
    // The top left pixel defines the background. Boxes are found by colour alone, with alpha
    // masked off.
    const uint32_t corner = img.getPixel32(0, 0), background = corner & 0xFFFFFF;
    auto isGlyph = [&](int x, int y) { return (img.getPixel32(x, y) & 0xFFFFFF) != background; };
    for (int y = 0; y < h;) {
        int band = 0;
        for (int x = 0; x < w;) {
            if (!isGlyph(x, y)) {
                ++x;
                continue;
            }
            int bw = 0, bh = 0;
            while (x + bw < w && isGlyph(x + bw, y)) ++bw;
            while (y + bh < h && isGlyph(x, y + bh)) ++bh;
            rects.push_back({double(x), double(y), double(bw), double(bh)});
            band = std::max(band, bh);
            _maxHeight = std::max(_maxHeight, int32_t(bh));
            // The pixel just after the run is background or the picture's edge, so it can be
            // skipped.
            x += bw + 1;
        }
        // Moves below the tallest box of the band: boxes 7 and 8 high found at row 1 continue the
        // scan at row 10. A row without boxes has band 0 and moves down by one.
        y += band + 1;
    }
    // Works on a copy, so the caller's picture stays unchanged. Here the whole pixel is compared,
    // alpha included.
    auto out = std::make_shared<fw::BitmapData>(w, h, true, 0);
    auto& px = out->mutablePixels();
    px = img.pixels();
    for (uint32_t& p : px)
        if (p == corner) p = 0;
    return out;
}

void BitmapFont::dispose()
{
    _tileSheet = nullptr;
    _glyphs = nullptr;
    _num_letters = 0;
}

// `tile` must equal the number of rectangles added before this call, because the sheet numbers
// them in order. Adding a code again replaces its symbol, but the earlier tile stays and the count
// still rises.
void BitmapFont::setGlyph(int32_t code, const fw::Rect& rect, int32_t tile, int32_t xoffset, int32_t yoffset,
                          int32_t xadvance)
{
    if (_tileSheet) _tileSheet->addTileRect(rect);
    auto symbol = std::make_shared<FontSymbol>();
    symbol->tileID = tile;
    symbol->xoffset = xoffset;
    symbol->yoffset = yoffset;
    symbol->xadvance = xadvance;
    if (!_glyphs) _glyphs = std::make_shared<Glyphs>();
    (*_glyphs)[code] = std::move(symbol);
    ++_num_letters;
    // Line height is the lowest glyph bottom: a picture 12 high at offset 3 needs 15. The cap
    // keeps the conversion within int32_t.
    const double height = std::floor(rect.height) + yoffset;
    if (height > _maxHeight) _maxHeight = int32_t(std::min(height, double(INT32_MAX)));
}

void BitmapFont::render(std::vector<double>& drawData, const std::string& text, int32_t color, double alpha, int32_t x,
                        int32_t y, int32_t letterSpacing, double scale, bool useColor)
{
    _point = {double(x), double(y)};
    // Channels become factors from 0 to 1: 0xFF8000 gives 1, about 0.502 and 0. Without colour,
    // all three are 1.
    const double r = useColor ? ((color >> 16) & 255) / 255.0 : 1;
    const double g = useColor ? ((color >> 8) & 255) / 255.0 : 1;
    const double b = useColor ? (color & 255) / 255.0 : 1;
    forEachCode(text, [&](int32_t code) {
        const FontSymbol* s = glyph(code);
        if (!s) return;
        drawData.push_back(_point.x + s->xoffset * scale);
        drawData.push_back(_point.y + s->yoffset * scale);
        drawData.push_back(s->tileID);
        if (!skipFlags) drawData.insert(drawData.end(), {scale, 0.0, r, g, b, alpha});
        // The advance is scaled but the spacing is not: advance 8 at scale 2 with spacing 1 moves
        // the pen by 17.
        _point.x += s->xadvance * scale + letterSpacing;
    });
}

// Unsigned arithmetic lets alpha reach the sign bit: 0x102030 with alpha 255 gives 0xFF102030. The
// parts are added, so the top byte of `rgb` must be 0.
int32_t BitmapFont::toARGB(int32_t rgb, int32_t alpha) { return int32_t(uint32_t(rgb) + (uint32_t(alpha) << 24)); }

void BitmapFont::drawText(fw::Graphics& graphics, const std::vector<double>& drawData, bool useGivenFlags,
                          int32_t flags)
{
    if (!_tileSheet) return;
    _tileSheet->drawTiles(graphics, drawData, Config::getBool("antialias"), useGivenFlags ? flags : _flags);
}

// Rounds the scaled advances to the nearest pixel, then adds unscaled spacing: two plain
// characters with advances 6 and 7, at scale 1.5 and spacing 2, give 20 + 2 = 22.
int32_t BitmapFont::getTextWidth(const std::string& text, double letterSpacing, double scale)
{
    double sum = 0;
    forEachCode(text, [&](int32_t code) {
        if (const FontSymbol* s = glyph(code)) sum += s->xadvance;
    });
    double width = std::floor(scale * sum + 0.5);
    if (text.size() > 1) width += std::trunc(letterSpacing * double(text.size() - 1));
    // Huge advances from a font file, or a non-finite scale, stay in range.
    return width != width ? 0 : int32_t(std::clamp(width, double(INT32_MIN), double(INT32_MAX)));
}

// Text must be spelled as the loader stored it, so escape digits from an AngelCode font need upper
// case. An empty text is always found.
bool BitmapFont::containsCharacter(const std::string& text) { return _glyphString.find(text) != std::string::npos; }

// Storing under a used name replaces the earlier font; the map shares ownership and keeps the font
// alive.
void BitmapFont::store(const std::string& name, const std::shared_ptr<BitmapFont>& font) { _storedFonts[name] = font; }

std::shared_ptr<BitmapFont> BitmapFont::fetch(const std::string& name)
{
    auto it = _storedFonts.find(name);
    return it == _storedFonts.end() ? nullptr : it->second;
}

const fw::ClassInfo& BitmapFont::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BitmapFont>("com.brisane.graphics.fonts.BitmapFont", &fw::Object::staticClassInfo())
            .ctor()
            .field("_num_letters", &BitmapFont::_num_letters)
            .field("_tileSheet", &BitmapFont::_tileSheet)
            .field("_glyphString", &BitmapFont::_glyphString)
            .field("_maxHeight", &BitmapFont::_maxHeight)
            .property("numLetters", &BitmapFont::get_numLetters)
            .method("reset", &BitmapFont::reset)
            .method("dispose", &BitmapFont::dispose)
            .method("toARGB", &BitmapFont::toARGB)
            .rawMethod("getTextWidth",
                       [](BitmapFont& f, std::span<const fw::Dynamic> a) -> fw::Dynamic {
                           const fw::Dynamic& spacing = fw::detail::argAt(a, 1);
                           const fw::Dynamic& scale = fw::detail::argAt(a, 2);
                           // A null scale becomes 1 here, because the default arguments of the C++
                           // method do not apply to a call made by name.
                           return f.getTextWidth(fw::Conv<std::string>::from(fw::detail::argAt(a, 0)), spacing.toFloat(),
                                                 scale.isNull() ? 1.0 : scale.toFloat());
                       })
            .method("getFontHeight", &BitmapFont::getFontHeight)
            .method("get_numLetters", &BitmapFont::get_numLetters)
            .method("containsCharacter", &BitmapFont::containsCharacter)
            .staticField("_flags", &BitmapFont::_flags)
            .staticField("skipFlags", &BitmapFont::skipFlags)
            .staticMethod("store", &BitmapFont::store)
            .staticMethod("fetch", &BitmapFont::fetch)
            .build();
    return info;
}

} // namespace brisane::fonts
