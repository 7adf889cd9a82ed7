#include "tools/assetgen/FontArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"
#include "tools/assetgen/PixelFont.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

using Picture = FontArt::Picture;

constexpr int kRows = 7;       // the default glyphs' height: capitals on rows 0 to 4, descenders below
constexpr int kCapRows = 5;
constexpr int kTapeCode = 165; // "~x00a5" in a text
constexpr int kPageWidth = 512; // glyphs are laid out in rows this wide at 1x

uint32_t darker(uint32_t argb) { return 0xFF000000u | ((argb >> 1) & 0x7F7F7Fu); }

// ---- the pictures of the speech markup --------------------------------------

// Flat pictures, one letter a colour ('.' clear); `rim`, when not 0, is
// drawn round the picture's pixels.
struct PictureArt {
    const char* name;
    std::vector<const char*> rows;
    uint32_t rim;
};

uint32_t paint(char c)
{
    switch (c) {
    case 'o': return 0xFFE88A30; // the cat's fur
    case 'k': return 0xFF202020; // eyes
    case 'p': return 0xFFF07088; // the cat's nose
    case 'Y': return 0xFFA87018; // the coin's rim
    case 'y': return 0xFFF2C230; // gold
    case 'W': return 0xFFFFF4B0; // the coin's shine
    case 'b': return 0xFFF4EEDC; // bone
    case 't': return 0xFF3A4458; // the tape's case
    case 'r': return 0xFFE05050; // the tape's label
    case 'w': return 0xFFF8F8F8; // the tape's reels
    default: return 0;
    }
}

const PictureArt kPictures[] = {
    {"cat", {"o.....o", "oo...oo", "ooooooo", "okoooko", "ooopooo", ".ooooo."}, 0},
    {"coin", {".YYYY.", "YyyWyY", "YyyyyY", "YyyyyY", "YyyyyY", ".YYYY."}, 0},
    {"bone", {"bb...bb", ".bbbbb.", "bb...bb"}, 0xFF7A6450},
    {"tape", {"tttttttt", "trrrrrrt", "twtrrtwt", "trrrrrrt", "tttttttt"}, 0},
};

const PictureArt* pictureNamed(const std::string& name)
{
    for (const PictureArt& p : kPictures)
        if (name == p.name) return &p;
    return nullptr;
}

// The picture at 1x, its rim included.
Picture drawn(const PictureArt& art)
{
    const int m = art.rim ? 1 : 0;
    Picture p(int(std::string(art.rows[0]).size()) + 2 * m, int(art.rows.size()) + 2 * m);
    for (size_t y = 0; y < art.rows.size(); ++y)
        for (size_t x = 0; art.rows[y][x]; ++x) p.set(int(x) + m, int(y) + m, paint(art.rows[y][x]));
    if (!art.rim) return p;
    Picture out = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (!p.at(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (p.at(x + dx, y + dy)) out.set(x, y, art.rim);
    return out;
}

// ---- the font's look ----------------------------------------------------------

struct Style {
    uint32_t colour = 0xFFF0F0F0;
    uint32_t outline = 0; // 0: none
    uint32_t plate = 0;   // 0: a plain font
    uint32_t rim = 0;
    int size = 1, padding = 0;

    bool plated() const { return plate != 0; }
    // The first row of the glyphs' art: a plate has its rim and one row of
    // plate above the clear row every glyph has.
    int artTop() const { return padding + (plated() ? 3 : 1); }
    int lineHeight() const { return kRows * size + 2 * padding + (plated() ? 6 : 2); }
};

// A glyph `w` game pixels wide and as high as the line: on a plate, the
// plate with its rim along the top and the bottom; clear otherwise.
Picture cell(const Style& st, int w)
{
    Picture p(std::max(1, w), st.lineHeight());
    if (!st.plated()) return p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.set(x, y, y == 0 || y == p.h - 1 ? st.rim : st.plate);
    return p;
}

// The width of a glyph whose art is `artW` pixels wide: the art at the
// font's size with a clear pixel each side.
int cellWidth(const Style& st, int artW) { return artW * st.size + 2; }

void stamp(Picture& into, const Picture& p, int x0, int y0, int size)
{
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (const uint32_t c = p.at(x, y))
                for (int sy = 0; sy < size; ++sy)
                    for (int sx = 0; sx < size; ++sx) into.set(x0 + x * size + sx, y0 + y * size + sy, c);
}

// The one-pixel outline round every pixel of a plain font's glyph.
void outline(Picture& p, uint32_t colour)
{
    const Picture art = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (!art.at(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (art.at(x + dx, y + dy)) p.set(x, y, colour);
}

Picture letter(const Style& st, const PixelFont& base, int code)
{
    const int w = std::max(0, base.glyphWidth(code));
    Picture art(w, kRows);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < w; ++x)
            if (base.pixel(code, x, y)) art.set(x, y, st.colour);
    Picture p = cell(st, cellWidth(st, w));
    stamp(p, art, 1, st.artTop(), st.size);
    return p;
}

// A picture standing on the capitals' band (a taller one reaching above
// and below it), `lead` game pixels from the glyph's left.
Picture pictureGlyph(const Style& st, const Picture& art, int lead)
{
    Picture p = cell(st, lead + cellWidth(st, art.w));
    stamp(p, art, lead + 1, st.artTop() + (kCapRows - art.h) / 2 * st.size, st.size);
    return p;
}

Picture blank(const Style& st, int artW) { return cell(st, cellWidth(st, artW)); }

// A rounded panel `w` wide and as high as the line, for a line drawn over it.
Picture panel(const Style& st, int w, uint32_t colour)
{
    Picture p(std::max(3, w), st.lineHeight());
    const uint32_t rim = darker(colour);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int ex = std::min(x, p.w - 1 - x), ey = std::min(y, p.h - 1 - y);
            if (ex + ey < 1) continue; // the cut corners
            p.set(x, y, ex == 0 || ey == 0 || ex + ey == 1 ? rim : colour);
        }
    return p;
}

// The rounded end of a plate: the left one for "(", the right one for ")".
Picture plateEnd(const Style& st, bool left)
{
    Picture p(4, st.lineHeight());
    for (int y = 0; y < p.h; ++y) {
        const int ey = std::min(y, p.h - 1 - y);
        const int inset = ey == 0 ? 2 : ey == 1 ? 1 : 0; // the plate's corner, rounded
        for (int i = inset; i < p.w; ++i) {
            const bool edge = i == inset || ey == 0;
            p.set(left ? i : p.w - 1 - i, y, edge ? st.rim : st.plate);
        }
    }
    return p;
}

// A gap in the plate with the bubble's tail hanging below it, pointing down
// to the left ("<") or to the right (">").
Picture plateTail(const Style& st, bool toLeft)
{
    const Picture body = blank(st, 5);
    Picture p(body.w, body.h + 3);
    for (int y = 0; y < body.h; ++y)
        for (int x = 0; x < body.w; ++x) p.set(x, y, body.at(x, y));
    // The tail, to the left: its opening in the plate's bottom rim, then
    // narrowing to its tip ('R' rim, 'P' plate).
    const char* tail[] = {"RPPPR", "RPPR", "RPR", "RR"};
    for (int row = 0; row < 4; ++row)
        for (int x = 0; tail[row][x]; ++x)
            p.set(toLeft ? x : p.w - 1 - x, body.h - 1 + row, tail[row][x] == 'R' ? st.rim : st.plate);
    return p;
}

bool readStyle(pugi::xml_node font, Style& st)
{
    st.colour = colourAttribute(font, st.colour);
    st.outline = colourAttribute(font, 0, "outline");
    st.plate = colourAttribute(font, 0, "plate");
    st.rim = colourAttribute(font, darker(st.plate), "rim");
    st.size = font.attribute("size").as_int(1);
    st.padding = font.attribute("padding").as_int(0);
    if (st.size < 1 || st.size > 8 || st.padding < 0 || st.padding > 32) {
        std::fprintf(stderr, "font %s: size must be 1 to 8 and padding 0 to 32\n", font.attribute("id").value());
        return false;
    }
    return true;
}

// The character a <glyph> child stands for, or -1.
int glyphCode(pugi::xml_node g)
{
    if (g.attribute("code")) return g.attribute("code").as_int(-1);
    const std::string c = g.attribute("char").value();
    return c.size() == 1 ? static_cast<unsigned char>(c[0]) : -1;
}

} // namespace

bool FontArt::glyphs(pugi::xml_node font, const PixelFont& base, std::map<int, Picture>& out)
{
    Style st;
    if (!readStyle(font, st)) return false;
    const int blankW = std::max(0, base.glyphWidth(' '));
    for (int code = 32; code < 127; ++code)
        if (base.glyphWidth(code) >= 0) out[code] = letter(st, base, code);
    // The speech markup: "_" is the blank inside a text. A space stands
    // outside any bubble (a text's leading blanks, or the silent " "), so on a
    // plate it is a clear gap as wide as the blank, never a loose piece of plate.
    out['_'] = out[' '] = blank(st, blankW);
    if (st.plated()) out[' '] = Picture(cellWidth(st, blankW), st.lineHeight());
    out['#'] = pictureGlyph(st, drawn(*pictureNamed("cat")), 0);
    out['@'] = pictureGlyph(st, drawn(*pictureNamed("coin")), 0);
    out['&'] = pictureGlyph(st, drawn(*pictureNamed("bone")), 0);
    out[kTapeCode] = pictureGlyph(st, drawn(*pictureNamed("tape")), 0);
    if (st.plated()) {
        out['('] = plateEnd(st, true);
        out[')'] = plateEnd(st, false);
        out['<'] = plateTail(st, true);
        out['>'] = plateTail(st, false);
    } else {
        out['('] = out[')'] = Picture(1, st.lineHeight());
        out['<'] = out['>'] = blank(st, blankW);
    }
    for (pugi::xml_node g : font.children("glyph")) {
        const int code = glyphCode(g);
        const std::string picture = g.attribute("picture").value();
        const int lead = g.attribute("x").as_int(0);
        const char* id = font.attribute("id").value();
        if (code < 0) {
            std::fprintf(stderr, "font %s: a <glyph> needs char=\"C\" (one character) or code=\"N\"\n", id);
            return false;
        }
        if (const PictureArt* art = pictureNamed(picture)) out[code] = pictureGlyph(st, drawn(*art), lead);
        else if (picture == "blank") out[code] = cell(st, lead + cellWidth(st, g.attribute("width").as_int(blankW)));
        else if (picture == "panel") out[code] = panel(st, g.attribute("width").as_int(0), colourAttribute(g, 0xFF303848));
        else {
            std::fprintf(stderr, "font %s: no picture \"%s\" for a glyph (cat, coin, bone, tape, blank, panel)\n", id,
                         picture.c_str());
            return false;
        }
    }
    if (st.outline && !st.plated())
        for (auto& [code, p] : out) outline(p, st.outline);
    return true;
}

bool FontArt::write(const std::vector<pugi::xml_node>& fonts, const PixelFont& base,
                    const std::set<std::string>& scales, const fs::path& work, std::map<std::string, fs::path>& files)
{
    for (pugi::xml_node f : fonts) {
        std::map<int, Picture> glyphs;
        if (!FontArt::glyphs(f, base, glyphs)) return false;
        // The page at 1x: rows of glyphs a pixel apart.
        struct Place {
            int x, y;
        };
        std::map<int, Place> at;
        int x = 1, y = 1, rowH = 0, pageW = 0;
        for (const auto& [code, p] : glyphs) {
            if (x + p.w + 1 > kPageWidth) x = 1, y += rowH + 1, rowH = 0;
            at[code] = {x, y};
            x += p.w + 1;
            rowH = std::max(rowH, p.h);
            pageW = std::max(pageW, x);
        }
        const int pageH = y + rowH + 1;
        int lineHeight = 0;
        for (const auto& [code, p] : glyphs) lineHeight = std::max(lineHeight, p.h);
        const std::string id = f.attribute("id").value();
        for (const std::string& folder : scales) {
            const int s = std::max(1, int(std::lround(std::stod(folder))));
            fw::BitmapData image(pageW * s, pageH * s, true, 0);
            for (const auto& [code, p] : glyphs) {
                // The engine draws a blank one pixel lower than any other glyph; its picture is lifted by that pixel.
                const int lift = code == ' ' ? 1 : 0;
                for (int py = 0; py < p.h; ++py)
                    for (int px = 0; px < p.w; ++px)
                        if (const uint32_t c = p.at(px, py)) {
                            const int top = (at[code].y + py) * s - lift, bottom = top + s;
                            const int clipped = std::max(top, at[code].y * s);
                            image.fillRect({double((at[code].x + px) * s), double(clipped), double(s),
                                            double(bottom - clipped)},
                                           c);
                        }
            }
            std::ostringstream d;
            d << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"" << f.attribute("name").value() << "\" size=\""
              << lineHeight * s << "\"/>\n  <common lineHeight=\"" << lineHeight * s << "\" base=\"" << lineHeight * s
              << "\" scaleW=\"" << image.width() << "\" scaleH=\"" << image.height() << "\" pages=\"1\"/>\n"
              << "  <pages><page id=\"0\" file=\"font-" << id << ".png\"/></pages>\n  <chars count=\"" << glyphs.size()
              << "\">\n";
            for (const auto& [code, p] : glyphs)
                d << "    <char id=\"" << code << "\" x=\"" << at[code].x * s << "\" y=\"" << at[code].y * s
                  << "\" width=\"" << p.w * s << "\" height=\"" << p.h * s << "\" xoffset=\"0\" yoffset=\"0\" xadvance=\""
                  << p.w * s << "\" page=\"0\" chnl=\"15\"/>\n";
            d << "  </chars>\n</font>\n";
            const std::string name = "assets/graphics/" + folder + "/font-" + id;
            if (!save(image, work, name + ".png", files) || !saveText(d.str(), work, name + ".fnt", files)) return false;
        }
    }
    return true;
}

} // namespace assetgen
