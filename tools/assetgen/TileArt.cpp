/*
 * Builds the standard tileset from one table, kTiles: complete() writes the table into a tileset's
 * XML as tile children, and write() draws the same table as PNG pictures. For each tileset,
 * write() reads a Palette and a Style from the attributes; then, at each scale, it has draw()
 * paint every tile into the sheet and every frame of the animated ones into a strip. draw() picks
 * the drawing function by tile ID, and those functions work in game pixels through a Pen, which
 * adds the tile's origin and passes the scale on. The table, draw() and the sheet's layout depend
 * on the same IDs, so they have to change together.
 */
#include "tools/assetgen/TileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr int kSide = TileArt::SIDE;
constexpr int kAnimationMs = 150;

// An ID is also a place in the sheet (column id % ACROSS, row id / ACROSS), so these 24 entries
// fill the 8 x 3 cells exactly; one more tile needs a larger DOWN as well as a branch in draw().
// The order of IDs 0 to 7 matters too, because draw() reads their bits as the open sides.
const std::vector<TileArt::Tile> kTiles = {
    {0, "ground", TileArt::SQUARE, 1},          {1, "ground-left", TileArt::SQUARE, 1},
    {2, "ground-right", TileArt::SQUARE, 1},    {3, "ground-sides", TileArt::SQUARE, 1},
    {4, "top", TileArt::SQUARE, 1},             {5, "top-left", TileArt::SQUARE, 1},
    {6, "top-right", TileArt::SQUARE, 1},       {7, "top-sides", TileArt::SQUARE, 1},
    {8, "slope-up", TileArt::SLOPE_UP, 1},      {9, "slope-down", TileArt::SLOPE_DOWN, 1},
    {10, "stone", TileArt::SQUARE, 1},          {11, "ledge", TileArt::NO_COLLISION, 1},
    {12, "water", TileArt::NO_COLLISION, 4},    {13, "water-top", TileArt::NO_COLLISION, 4},
    {14, "lava", TileArt::NO_COLLISION, 4},     {15, "lava-top", TileArt::NO_COLLISION, 4},
    {16, "grass", TileArt::NO_COLLISION, 1},    {17, "flower", TileArt::NO_COLLISION, 1},
    {18, "bush", TileArt::NO_COLLISION, 1},     {19, "backdrop", TileArt::NO_COLLISION, 1},
    {20, "gentle-up-low", TileArt::GENTLE_UP_LOW, 1},     {21, "gentle-up-high", TileArt::GENTLE_UP_HIGH, 1},
    {22, "gentle-down-high", TileArt::GENTLE_DOWN_HIGH, 1}, {23, "gentle-down-low", TileArt::GENTLE_DOWN_LOW, 1},
};

// A tileset's colours, opaque ARGB.
struct Palette {
    uint32_t earth, grass, stone, ledge, water, lava, plant, flower, backdrop;
};

// The kind of place a tileset draws: its ground, stone and backdrop tiles
// take that kind's textures.
enum class Style { Field, Forest, Shore, Mountain, Volcano, Cave, House, Temple };

Style styleOf(pugi::xml_node t)
{
    // A missing or misspelt style matches none of the names below and ends as Field, without any
    // message. The comparison is case-sensitive.
    const std::string s = t.attribute("style").value();
    if (s == "forest") return Style::Forest;
    if (s == "shore") return Style::Shore;
    if (s == "mountain") return Style::Mountain;
    if (s == "volcano") return Style::Volcano;
    if (s == "cave") return Style::Cave;
    if (s == "house") return Style::House;
    if (s == "temple") return Style::Temple;
    return Style::Field;
}

uint32_t colour(pugi::xml_node n, const char* name, uint32_t fallback)
{
    const std::string text = n.attribute(name).value();
    // Only the seven-character form is read, and it is made opaque: "#4CAF50" gives 0xFF4CAF50.
    // Any other length, such as "#FFF", or a colour name quietly takes the fallback.
    if (text.size() == 7 && text[0] == '#') return 0xFF000000u | uint32_t(std::strtoul(text.c_str() + 1, nullptr, 16));
    return fallback;
}

Palette paletteOf(pugi::xml_node t)
{
    // The values are matched to Palette's fields by position, so this list must keep the order in
    // which the struct declares them.
    return {colour(t, "earth", 0xFF8B5A2B), colour(t, "grass", 0xFF4CAF50), colour(t, "stone", 0xFF8C8C96),
            colour(t, "ledge", 0xFFC88A48), colour(t, "water", 0xFF2E6FD8), colour(t, "lava", 0xFFE0501A),
            colour(t, "plant", 0xFF2F9A40), colour(t, "flower", 0xFFF05A8C), colour(t, "backdrop", 0xFF5A4030)};
}

// `argb` mixed towards black (f < 0) or white (f > 0) by |f|, alpha kept.
uint32_t shade(uint32_t argb, double f)
{
    uint32_t out = argb & 0xFF000000u;
    // Each channel is mixed and rounded by itself: 139 at f = -0.3 becomes 97.3 and so 97, while
    // 100 at f = 0.5 becomes 177.5 and so 178.
    for (int shift : {16, 8, 0}) {
        const double v = double((argb >> shift) & 0xFF);
        const double mixed = f < 0 ? v * (1 + f) : v + (255 - v) * f;
        out |= uint32_t(std::clamp(int(std::lround(mixed)), 0, 255)) << shift;
    }
    return out;
}

uint32_t withAlpha(uint32_t argb, uint32_t alpha) { return (argb & 0x00FFFFFFu) | alpha << 24; }

// Draws in game pixels of one tile whose top-left is (ox, oy) of a picture
// at scale s.
struct Pen {
    // Held by reference, so the bitmap must outlive the pen; write() makes a pen only for the
    // length of one draw() call.
    fw::BitmapData& b;
    double s;
    int ox, oy;
    void rect(double x, double y, double w, double h, uint32_t argb) const
    {
        fill(b, s, ox + x, oy + y, w, h, argb);
    }
    // A rectangle that wraps round the tile's left and right sides.
    void wrapped(double x, double y, double w, double h, uint32_t argb) const
    {
        // x must not be negative, as fmod keeps the sign, and w must not exceed the tile's width.
        // With x = 27 and w = 9, five pixels are drawn from 27 and the other four from 0.
        x = std::fmod(x, kSide);
        rect(x, y, std::min(w, kSide - x), h, argb);
        if (x + w > kSide) rect(0, y, x + w - kSide, h, argb);
    }
    void disc(double cx, double cy, double r, uint32_t argb) const
    {
        // The disc is built from one-pixel rows, each as wide as the circle at the row's middle.
        // For cy = 14 and r = 2 the rows are 12 to 15, with dy of -1.5, -0.5, 0.5 and 1.5 and
        // widths of 3, 4, 4 and 3.
        for (int row = int(std::floor(cy - r)); row < int(std::ceil(cy + r)); ++row) {
            const double dy = row + 0.5 - cy;
            // A row whose middle lies on or outside the circle has no width, and further out the
            // square root would be of a negative number. With cy = 22 and r = 2.5, row 19 has dy =
            // -2.5 and is skipped.
            if (std::abs(dy) >= r) continue;
            const double half = std::sqrt(r * r - dy * dy);
            rect(std::round(cx - half), row, std::round(2 * half), 1, argb);
        }
    }
};

// Fills the tile from row `from` down, then lays the style's texture over it. The other styles
// finish inside the switch and return; Field alone breaks out of it to reach the pebbles at the
// end. The tests against `from` skip, move or shorten details that would start above the filled
// part; ground() passes 0, so there they change nothing.
void earth(const Pen& p, const Palette& c, double from, Style st)
{
    p.rect(0, from, kSide, kSide - from, c.earth);
    const uint32_t deep = shade(c.earth, -0.3), pale = shade(c.earth, 0.2);
    switch (st) {
    case Style::Field: break;
    case Style::Forest: // roots winding down through dark loam
        // Both roots are stacks of short pieces that shift sideways as they go down. The left one
        // has its x at 3, 4, 6, 6, 7, 9, 9, 10, the extra pixel on every third piece making it
        // crooked; the right one leans the other way, from 27 to 19.5, and stops two pieces
        // sooner.
        for (int i = 0; i < 8; ++i) {
            const double y = 9 + i * 3;
            if (y >= from) p.rect(3 + i + (i % 3 == 2 ? 1 : 0), y, 2, 3, deep);
            if (y + 2 >= from && i < 6) p.rect(27 - i * 1.5, y + 2, 2, 3, deep);
        }
        p.rect(14, 27, 3, 2, pale);
        return;
    case Style::Shore: // sand in ripples with a shell
        for (int i = 0; i < 3; ++i)
            if (12 + i * 8 > from) p.rect(i % 2 ? 6 : 2, 12 + i * 8, 20, 1, pale);
        p.disc(24, 26, 2, 0xFFF4E8E0);
        p.rect(8, 18, 2, 1, deep);
        return;
    case Style::Mountain: // rock in slanted strata
        for (int i = 0; i < 4; ++i) {
            const double y = 10 + i * 6;
            if (y > from) p.rect(0, y, kSide, 1, i % 2 ? deep : pale);
        }
        p.rect(12, std::max(from, 16.0), 1, 6, deep);
        p.rect(26, std::max(from, 22.0), 1, 6, deep);
        return;
    case Style::Volcano: // basalt in dark lumps, a crack glowing from within
        p.disc(8, std::max(from + 6, 14.0), 6, deep);
        p.disc(25, 27, 5, deep);
        for (int i = 0; i < 5; ++i)
            if (11 + i * 3 > from) p.rect(13 + i * 2, 11 + i * 3, 3, 2, shade(c.lava, -0.15));
        p.rect(17, 18, 2, 1, shade(c.lava, 0.4));
        return;
    case Style::Cave: // rough boulders packed together
        p.disc(8, std::max(from + 6, 12.0), 6, shade(c.earth, 0.12));
        p.disc(23, 18, 7, shade(c.earth, -0.12));
        p.disc(10, 27, 5, shade(c.earth, -0.2));
        p.disc(26, 30, 4, shade(c.earth, 0.08));
        return;
    case Style::House: // floorboards, their joints staggered
        for (int i = 0; i < 4; ++i) {
            const double y = 8 * i;
            if (y >= from) p.rect(0, y, kSide, 1, deep);
            // The joint alternates between x = 24 and x = 10 from board to board. It is cut off at
            // the top when the board begins above `from`: with from = 3, the first board's joint
            // starts at row 3 and is 5 pixels long instead of 8.
            p.rect(i % 2 ? 10 : 24, std::max(y, from), 1, 8 - std::max(0.0, from - y), deep);
        }
        return;
    case Style::Temple: // dark cedar panels framed in gold
        p.rect(0, std::max(from, 0.0), 2, kSide - from, shade(c.grass, -0.3));
        p.rect(15, std::max(from, 0.0), 2, kSide - from, shade(c.earth, -0.35));
        p.rect(0, 24, kSide, 2, shade(c.stone, -0.1));
        return;
    }
    const uint32_t dark = shade(c.earth, -0.25), light = shade(c.earth, 0.15);
    // Pebbles and a lighter fleck, kept below the grass band.
    if (from < 12) p.rect(5, 13, 5, 3, dark);
    p.rect(19, 21, 6, 3, dark);
    p.rect(9, 26, 3, 2, dark);
    if (from < 15) p.rect(25, 15, 2, 2, light);
}

// Painted over the earth, so the order in ground() matters. Field and Forest leave the switch for
// the code below it, where Forest is told apart by its own test; the other styles return from
// their case.
void grassBand(const Pen& p, const Palette& c, Style st)
{
    switch (st) {
    case Style::Field: case Style::Forest: break;
    case Style::Shore: // a pale dry crest, wavy where it meets the wet sand
        p.rect(0, 0, kSide, 5, c.grass);
        for (int i = 0; i < 4; ++i) p.rect(i * 8, 5, 5, 2, c.grass);
        p.rect(0, 0, kSide, 1, shade(c.grass, 0.4));
        return;
    case Style::Mountain: // snow with icicles
        p.rect(0, 0, kSide, 6, c.grass);
        p.rect(0, 0, kSide, 1, 0xFFFFFFFF);
        // The remainder makes the icicles uneven without random numbers, so that each run draws
        // the same picture: their lengths are 3, 6, 5 and 4.
        for (int i = 0; i < 4; ++i) p.rect(3 + i * 8, 6, 2, 3 + (i * 3) % 4, c.grass);
        return;
    case Style::Volcano: // an ashen crust flecked with embers
        p.rect(0, 0, kSide, 5, c.grass);
        p.rect(5, 1, 2, 2, shade(c.lava, 0.4));
        p.rect(20, 2, 2, 2, shade(c.lava, 0.3));
        p.rect(0, 5, kSide, 1, shade(c.grass, -0.4));
        return;
    case Style::Cave: // bare rock with patches of moss
        p.rect(0, 0, kSide, 4, shade(c.earth, 0.25));
        p.rect(3, 0, 8, 3, c.grass);
        p.rect(19, 0, 6, 2, c.grass);
        return;
    case Style::House: // a polished board edge
        p.rect(0, 0, kSide, 5, c.grass);
        p.rect(0, 0, kSide, 1, shade(c.grass, 0.35));
        p.rect(0, 4, kSide, 1, shade(c.grass, -0.35));
        return;
    case Style::Temple: // a red-lacquer beam with a gold line
        p.rect(0, 0, kSide, 6, c.grass);
        p.rect(0, 1, kSide, 1, c.flower);
        p.rect(0, 6, kSide, 1, shade(c.grass, -0.45));
        return;
    }
    if (st == Style::Forest) { // moss, thick and hanging
        p.rect(0, 0, kSide, 6, c.grass);
        // The moss strands get lengths of 2, 4, 6, 3, 5 and 2 in the same way.
        for (int i = 0; i < 6; ++i) p.rect(1 + i * 5, 6, 3, 2 + (i * 2) % 5, c.grass);
        p.rect(0, 0, kSide, 1, shade(c.grass, 0.3));
        return;
    }
    p.rect(0, 0, kSide, 7, c.grass);
    p.rect(0, 0, kSide, 1, shade(c.grass, 0.3));
    for (int i = 0; i < 4; ++i) p.rect(3 + i * 8, 7, 2, 2 + i % 2, c.grass); // blades hanging over the earth
}

// Ground: earth, a band of grass on a top tile, a darker rim on each open side.
void ground(const Pen& p, const Palette& c, Style st, bool top, bool left, bool right)
{
    // Later steps cover earlier ones: the earth first, then the band, the rims, and last the
    // corners, which are filled with colour 0 (fully transparent) and would be painted over if
    // they came sooner.
    earth(p, c, 0, st);
    if (top) grassBand(p, c, st);
    const uint32_t rim = shade(c.earth, -0.4);
    // On a top tile the side rims start below row 7, so the grass band runs to the tile's edge
    // unbroken.
    const double from = top ? 7 : 0;
    if (left) p.rect(0, from, 3, kSide - from, rim);
    if (right) p.rect(kSide - 3, from, 3, kSide - from, rim);
    // Rounded corners where a top meets an open side.
    if (top && left) p.rect(0, 0, 2, 2, 0);
    if (top && right) p.rect(kSide - 2, 0, 2, 2, 0);
}

// A slope: earth below its surface, grass along it. `up` rises to the
// right; a steep slope rises the whole cell, a gentle one half of it, from
// its bottom (`high` false) or from its middle.
void slope(const Pen& p, const Palette& c, bool up, bool gentle = false, bool high = false)
{
    for (int x = 0; x < kSide; ++x) {
        const int along = up ? x : kSide - 1 - x; // pixels from the slope's low end
        // The topmost solid row of this column. A steep slope goes from row 31 at its low end to
        // row 0. A gentle one rises one pixel every two columns: the low half goes from 31 to 16
        // and the high half from 15 to 0, so the two join without a step when set side by side.
        const int surface = !gentle ? kSide - 1 - along : (high ? kSide / 2 : kSide) - 1 - along / 2;
        p.rect(x, surface, 1, kSide - surface, c.earth);
        // Near the low end fewer than 7 rows are left below the surface, so the grass is limited
        // to them and does not run out of the cell. At row 31 it is a single pixel.
        p.rect(x, surface, 1, std::min(7, kSide - surface), c.grass);
        p.rect(x, surface, 1, 1, shade(c.grass, 0.3));
    }
    p.rect(up ? 22 : 6, 25, 5, 3, shade(c.earth, -0.25));
}

// The whole cell is filled first, then the style's details go on top. Field and Mountain share the
// bevelled block after the switch; the other styles return before it, because a bevel would frame
// them as cut blocks.
void stone(const Pen& p, const Palette& c, Style st)
{
    p.rect(0, 0, kSide, kSide, c.stone);
    const uint32_t dark = shade(c.stone, -0.3), light = shade(c.stone, 0.3);
    switch (st) {
    case Style::Field: case Style::Mountain: break;
    case Style::Cave: case Style::Volcano: // rough rock: lumps, no bevel
        p.disc(9, 9, 8, shade(c.stone, 0.1));
        p.disc(24, 12, 7, shade(c.stone, -0.1));
        p.disc(14, 25, 8, shade(c.stone, -0.18));
        p.disc(27, 28, 5, shade(c.stone, 0.05));
        p.rect(6, 5, 4, 2, light);
        if (st == Style::Volcano) p.rect(18, 18, 10, 1, shade(c.lava, -0.1));
        return;
    case Style::Shore: // a sea-worn rock
        // The full cell is darkened again so that the disc, in the plain stone colour, stands out
        // from its corners.
        p.rect(0, 0, kSide, kSide, shade(c.stone, -0.2));
        p.disc(16, 17, 15, c.stone);
        p.disc(11, 11, 5, light);
        p.rect(4, 26, 10, 2, 0xFF3E7A4A); // weed at its foot
        return;
    case Style::House: // plaster between timber posts
        p.rect(0, 0, 4, kSide, shade(c.ledge, -0.2));
        p.rect(kSide - 4, 0, 4, kSide, shade(c.ledge, -0.2));
        p.rect(0, 14, kSide, 4, shade(c.ledge, -0.2));
        p.rect(4, 0, kSide - 8, 2, light);
        return;
    case Style::Temple: // a gilded pillar, fluted, with a cap
        p.rect(0, 0, kSide, 4, shade(c.stone, 0.35));
        p.rect(0, kSide - 4, kSide, 4, shade(c.stone, -0.35));
        for (int x = 5; x < kSide; x += 7) p.rect(x, 4, 2, kSide - 8, dark);
        return;
    case Style::Forest: // a mossy boulder
        p.rect(0, 0, kSide, 3, shade(c.stone, 0.35));
        p.rect(0, kSide - 3, kSide, 3, shade(c.stone, -0.35));
        p.rect(0, 0, 14, 5, c.grass);
        p.rect(0, 5, 6, 4, c.grass);
        p.rect(20, 16, 8, 2, dark);
        return;
    }
    // The bevel takes light from the top left. The dark bottom and right edges are drawn after the
    // light ones and so win in the two corners where light and dark overlap.
    p.rect(0, 0, kSide, 3, shade(c.stone, 0.35));
    p.rect(0, 0, 3, kSide, shade(c.stone, 0.2));
    p.rect(0, kSide - 3, kSide, 3, shade(c.stone, -0.35));
    p.rect(kSide - 3, 0, 3, kSide, shade(c.stone, -0.25));
    p.rect(10, 11, 9, 2, shade(c.stone, -0.2)); // a crack
    p.rect(18, 13, 2, 6, shade(c.stone, -0.2));
}

// A plank along the top of the cell, nailed at both ends.
void ledge(const Pen& p, const Palette& c)
{
    // Only the top 11 rows are painted, 8 of plank and 3 of bracket; the rest of the cell stays as
    // the picture was created, transparent.
    p.rect(0, 0, kSide, 8, c.ledge);
    p.rect(0, 0, kSide, 1, shade(c.ledge, 0.35));
    p.rect(0, 6, kSide, 2, shade(c.ledge, -0.35));
    p.rect(3, 3, 2, 2, shade(c.ledge, -0.5));
    p.rect(kSide - 5, 3, 2, 2, shade(c.ledge, -0.5));
    p.rect(14, 8, 4, 3, shade(c.ledge, -0.35)); // the bracket under it
}

// Water, translucent, with ripples that drift right frame by frame; a top
// tile has its surface 8 pixels down with a wave crest moving along it.
void water(const Pen& p, const Palette& c, bool top, int frame)
{
    const double surface = top ? 8 : 0;
    p.rect(0, surface, kSide, kSide - surface, withAlpha(c.water, 0xD0));
    const uint32_t light = withAlpha(shade(c.water, 0.55), 0xE0);
    if (top) {
        p.rect(0, surface, kSide, 2, light);
        // Everything moves 8 pixels a frame, so after the 4 frames of the table it has crossed the
        // 32-pixel tile once and the loop closes without a jump. A different frame count needs a
        // different step. The two crests are half a tile apart, which keeps their spacing even
        // across neighbouring tiles.
        p.wrapped(frame * 8, surface - 2, 6, 2, light);
        p.wrapped(frame * 8 + 16, surface - 2, 6, 2, light);
    }
    for (int i = 0; i < 2; ++i) p.wrapped(frame * 8 + i * 15 + 3, surface + 8 + i * 10, 9, 2, light);
}

// Lava: opaque, with bubbles that rise and drift frame by frame.
void lava(const Pen& p, const Palette& c, bool top, int frame)
{
    const double surface = top ? 8 : 0;
    p.rect(0, surface, kSide, kSide - surface, c.lava);
    const uint32_t hot = shade(c.lava, 0.6), dark = shade(c.lava, -0.3);
    if (top) {
        p.rect(0, surface, kSide, 3, hot);
        p.wrapped(frame * 8 + 4, surface - 2, 5, 2, hot);
    }
    // The bubbles share the water's sideways step of 8 and also rise one pixel a frame: in a plain
    // lava tile the first one is centred on rows 14, 13, 12 and 11, then drops back to 14 when the
    // loop restarts.
    p.disc(std::fmod(6 + frame * 8, kSide), surface + 14 - frame, 2.5, hot);
    p.disc(std::fmod(22 + frame * 8, kSide), surface + 20 - frame, 2, hot);
    p.wrapped(frame * 8 + 10, kSide - 4, 8, 2, dark);
}

void grass(const Pen& p, const Palette& c)
{
    for (int i = 0; i < 7; ++i) {
        // Multiplying by 5 modulo 7 visits each remainder once, so the seven blades all differ in
        // height: 6, 11, 9, 7, 12, 10 and 8. They are measured up from the tile's bottom, so they
        // stand on the cell below.
        const int h = 6 + (i * 5) % 7;
        p.rect(2 + i * 4, kSide - h, 2, h, c.plant);
        p.rect(2 + i * 4, kSide - h, 2, 1, shade(c.plant, 0.35));
    }
}

void flower(const Pen& p, const Palette& c)
{
    p.rect(15, 18, 2, 14, c.plant);
    p.rect(10, 25, 5, 2, c.plant);
    p.rect(17, 22, 5, 2, c.plant);
    // The four petals come after the stem and hide its top; the centre comes last, over their
    // inner edges, in a fixed yellow that the palette does not change.
    for (const auto& [dx, dy] : {std::pair{0, -4}, std::pair{4, 0}, std::pair{0, 4}, std::pair{-4, 0}})
        p.disc(16 + dx, 14 + dy, 3, c.flower);
    p.disc(16, 14, 2, 0xFFFFE060);
}

void bush(const Pen& p, const Palette& c)
{
    // The two darker side clumps go first so that the brighter middle one overlaps them and seems
    // nearer.
    p.disc(9, 24, 8, shade(c.plant, -0.15));
    p.disc(23, 24, 8, shade(c.plant, -0.15));
    p.disc(16, 19, 10, c.plant);
    p.rect(0, kSide - 1, kSide, 1, shade(c.plant, -0.4));
    p.disc(12, 15, 2, shade(c.plant, 0.35));
}

// A dark wall of blocks for the layers behind the play.
void backdrop(const Pen& p, const Palette& c, Style st)
{
    p.rect(0, 0, kSide, kSide, c.backdrop);
    const uint32_t line = shade(c.backdrop, -0.3), lit = shade(c.backdrop, 0.15);
    switch (st) {
    case Style::Field: case Style::Shore: case Style::Mountain: break;
    case Style::Forest: // trunks in the dark wood
        p.rect(3, 0, 9, kSide, shade(c.backdrop, -0.35));
        p.rect(5, 0, 2, kSide, shade(c.backdrop, -0.15));
        p.rect(20, 0, 7, kSide, shade(c.backdrop, -0.25));
        p.rect(24, 10, 4, 2, line);
        return;
    case Style::Cave: case Style::Volcano: // the rock of the wall, cracked
        p.disc(8, 8, 7, lit);
        p.disc(24, 22, 8, line);
        p.rect(14, 0, 2, 12, line);
        p.rect(14, 11, 10, 2, line);
        p.rect(4, 24, 6, 2, line);
        if (st == Style::Volcano) p.rect(15, 2, 1, 8, shade(c.lava, -0.3));
        return;
    case Style::House: // wallpaper in stripes and dots
        // Stripes stand every 8 pixels, which divides the tile evenly, so the pattern continues
        // into the next tile. The dots at (12, 6) and (12, 22) and the one at (28, 14) are set
        // half a step apart in both directions.
        for (int x = 0; x < kSide; x += 8) p.rect(x, 0, 2, kSide, lit);
        for (int y = 4; y < kSide; y += 16) p.disc(12, y + 2, 1.5, line);
        p.disc(28, 14, 1.5, line);
        return;
    case Style::Temple: // lattice panels
        p.rect(0, 0, kSide, 2, line);
        p.rect(0, 0, 2, kSide, line);
        p.rect(0, 15, kSide, 1, line);
        p.rect(15, 0, 1, kSide, line);
        p.rect(4, 4, 8, 8, lit);
        p.rect(19, 19, 8, 8, lit);
        return;
    }
    // Field, Shore and Mountain arrive here for two courses of blocks. The upright joints, at x =
    // 8 above and x = 24 below, are half a tile apart, as in laid brick.
    p.rect(0, 15, kSide, 2, line);
    p.rect(0, kSide - 1, kSide, 1, line);
    p.rect(8, 0, 2, 15, line);
    p.rect(24, 17, 2, 15, line);
}

void draw(const Pen& p, const Palette& c, Style st, int id, int frame)
{
    // Below 8 the ID is a set of flags: 4 adds the grass band, 1 opens the left side and 2 the
    // right. ID 6 is therefore a top tile open on the right, and ID 3 plain ground open on both
    // sides. An ID without a branch of its own is drawn as the backdrop. Slopes and ledges are not
    // given the style and differ between tilesets by colour alone.
    if (id < 8) ground(p, c, st, id >= 4, id & 1, id & 2);
    else if (id == 8 || id == 9) slope(p, c, id == 8);
    else if (id == 10) stone(p, c, st);
    else if (id == 11) ledge(p, c);
    else if (id == 12 || id == 13) water(p, c, id == 13, frame);
    else if (id == 14 || id == 15) lava(p, c, id == 15, frame);
    else if (id == 16) grass(p, c);
    else if (id == 17) flower(p, c);
    else if (id == 18) bush(p, c);
    else if (id >= 20 && id <= 23) slope(p, c, id <= 21, true, id == 21 || id == 22);
    else backdrop(p, c, st);
}

} // namespace

const std::vector<TileArt::Tile>& TileArt::tiles() { return kTiles; }

int TileArt::find(const std::string& name)
{
    for (const Tile& t : kTiles)
        if (name == t.name) return t.id;
    return -1;
}

void TileArt::complete(pugi::xml_node tileset)
{
    // Old size attributes are removed first, since append_attribute would add a second one of the
    // same name. Tile children are not removed, so a second call on the same tileset would list
    // every tile twice.
    for (const char* a : {"across", "down", "tw", "th"}) tileset.remove_attribute(a);
    tileset.append_attribute("across") = ACROSS;
    tileset.append_attribute("down") = DOWN;
    tileset.append_attribute("tw") = SIDE;
    tileset.append_attribute("th") = SIDE;
    for (const Tile& t : kTiles) {
        pugi::xml_node n = tileset.append_child("tile");
        n.append_attribute("id") = t.id;
        n.append_attribute("collision") = t.collision;
        n.append_attribute("data") = t.name;
        // "frames" holds the tile's ID, not its number of frames. The number shows only in the
        // durations, one entry per frame: "150,150,150,150" for water and a single "0" for a still
        // tile.
        n.append_attribute("frames") = t.id;
        std::string durations = t.frames > 1 ? "" : "0";
        for (int f = 0; f < t.frames && t.frames > 1; ++f) {
            if (f) durations += ',';
            durations += std::to_string(kAnimationMs);
        }
        n.append_attribute("durations") = durations.c_str();
    }
}

bool TileArt::write(const std::vector<pugi::xml_node>& tilesets, const std::set<std::string>& scales,
                    const fs::path& work, std::map<std::string, fs::path>& files)
{
    for (pugi::xml_node t : tilesets) {
        const std::string id = t.attribute("id").value();
        const Palette c = paletteOf(t);
        const Style st = styleOf(t);
        for (const std::string& folder : scales) {
            // stod reads the leading number and ignores the rest, so "2x" gives 2. A folder name
            // that does not start with a number makes it throw.
            const double s = std::stod(folder);
            // Sizes are cut down to whole pixels but never below 1. The sheet is 256 x 96 at 1x
            // and 512 x 192 at 2x.
            const auto px = [s](int side) { return std::max(1, int(side * s)); };
            const std::string base = "assets/graphics/" + folder + "/tileset-" + id;
            fw::BitmapData sheet(px(ACROSS * kSide), px(DOWN * kSide), true, 0);
            for (const Tile& tile : kTiles)
                draw(Pen{sheet, s, (tile.id % ACROSS) * kSide, (tile.id / ACROSS) * kSide}, c, st, tile.id, 0);
            // The first picture that cannot be saved ends the whole run, leaving later scales and
            // tilesets undrawn.
            if (!save(sheet, work, base + ".png", files)) return false;
            for (const Tile& tile : kTiles) {
                // A still tile appears in the sheet only. An animated one is there too, showing
                // its frame 0, and gets a strip with its frames side by side, 128 x 32 at 1x for
                // four frames.
                if (tile.frames < 2) continue;
                fw::BitmapData strip(px(tile.frames * kSide), px(kSide), true, 0);
                for (int f = 0; f < tile.frames; ++f) draw(Pen{strip, s, f * kSide, 0}, c, st, tile.id, f);
                if (!save(strip, work, base + "-" + std::to_string(tile.id) + ".png", files)) return false;
            }
        }
    }
    return true;
}

} // namespace assetgen
