/*
 * Paints one of eleven flat backdrops, chosen by name from a table of functions that share one
 * signature. They lay things out in game pixels and pass the scale on to fill, disc and peak;
 * loops that trace curves step by 1 / s, one asset pixel. Shapes that scatter things start their
 * own Dice from a fixed seed and roll it per object, not per asset pixel, so the layout does not
 * depend on the scale. Later calls paint over earlier ones, so the order within a function is part
 * of the picture.
 */
#include "tools/assetgen/SceneryArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/GenFiles.h"

namespace assetgen {

namespace {

// A small repeatable sequence, so that every build draws the same scenery.
struct Dice {
    // Must not be 0: the shifts and xors would then give 0 for ever.
    uint32_t state;
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // A whole number from lo to hi, both included.
    int in(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
};

// Scales red, green and blue and keeps alpha; a factor above 1 lightens, up to 255. 0xFF58B070 at
// 1.35 gives the channels 118, 237 and 151, fractions dropped.
uint32_t shade(uint32_t argb, double f)
{
    auto part = [&](int shift) { return uint32_t(std::clamp((argb >> shift & 0xFF) * f, 0.0, 255.0)) << shift; };
    return (argb & 0xFF000000u) | part(16) | part(8) | part(0);
}

// Replaces the alpha instead of scaling it, so the colour's own is lost: 0.55 becomes 140.
uint32_t faded(uint32_t argb, double alpha)
{
    return (uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5) << 24) | (argb & 0xFFFFFFu);
}

// A filled disc of radius r round (cx, cy), row by row of asset pixels.
void disc(fw::BitmapData& b, double s, double cx, double cy, double r, uint32_t c)
{
    const double step = 1.0 / s;
    for (double y = -r; y < r; y += step) {
        // The width is taken at the middle of the row. The last middle can lie beyond r when the
        // rows do not divide the disc evenly; the clamp then gives 0 and the row is skipped.
        const double mid = y + step / 2, half = std::sqrt(std::max(0.0, r * r - mid * mid));
        if (half > 0) fill(b, s, cx - half, cy + y, 2 * half, step, c);
    }
}

// A triangle standing on `base` with its tip `height` above it.
void peak(fw::BitmapData& b, double s, double cx, double base, double half, double height, uint32_t c)
{
    const double step = 1.0 / s;
    for (double y = 0; y < height; y += step) {
        // Rows climb from the base: with half and height 20 at scale 1, w runs from 19.5 down to
        // 0.5.
        const double w = half * (1 - (y + step / 2) / height);
        fill(b, s, cx - w, base - y - step, 2 * w, step, c);
    }
}

using Draw = void (*)(fw::BitmapData&, double, int, int, uint32_t, uint32_t);

void stars(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t)
{
    Dice dice{0x5EED1u};
    const int count = std::max(8, w * h / 700);
    for (int i = 0; i < count; ++i) {
        const int x = dice.in(0, w - 3), y = dice.in(0, h * 3 / 4);
        // Every ninth star is a cross. Of the others, multiples of three are 2 by 2, and odd ones
        // are brighter.
        if (i % 9 == 0) {
            fill(b, s, x - 2, y, 5, 1, colour);
            fill(b, s, x, y - 2, 1, 5, colour);
        } else {
            fill(b, s, x, y, i % 3 == 0 ? 2 : 1, i % 3 == 0 ? 2 : 1, faded(colour, i % 2 ? 0.9 : 0.55));
        }
    }
}

void roofs(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    Dice dice{0xA0F5u};
    const double ground = h * 0.9;
    for (int x = -12; x < w;) {
        const int width = dice.in(34, 62), wall = dice.in(22, 44), roof = dice.in(14, 24);
        const double top = ground - wall;
        fill(b, s, x + 3, top, width - 6, wall, colour);
        // The roof starts one pixel inside the wall so that no gap shows between them.
        peak(b, s, x + width / 2.0, top + 1, width / 2.0 + 2, roof, shade(colour, 0.75));
        // Windows are 14 apart and must end short of the right margin: a house 34 wide has room
        // for one, a house 62 wide for three. One roll in four leaves a window out.
        for (int wx = x + 9; wx + 6 < x + width - 6; wx += 14)
            if (dice.in(0, 3) != 0) fill(b, s, wx, top + 7, 6, 7, accent);
        x += width + dice.in(2, 10);
    }
    fill(b, s, 0, ground, w, h - ground, shade(colour, 0.6));
}

void trees(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    Dice dice{0x7EE5u};
    const double ground = h * 0.92;
    for (int x = dice.in(-10, 10); x < w + 20; x += dice.in(26, 44)) {
        const int trunk = dice.in(16, 36), r = dice.in(14, 24);
        fill(b, s, x - 3, ground - trunk, 6, trunk, accent);
        const uint32_t crown = dice.in(0, 1) ? colour : shade(colour, 0.8);
        // The main disc reaches 0.4 r below the trunk's top and hides the joint: with r 20 its
        // centre is 12 above and its edge 8 below.
        disc(b, s, x, ground - trunk - r * 0.6, r, crown);
        disc(b, s, x - r * 0.6, ground - trunk - r * 0.1, r * 0.65, crown);
        disc(b, s, x + r * 0.6, ground - trunk - r * 0.1, r * 0.65, crown);
    }
}

void cave(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t)
{
    Dice dice{0xCA7Eu};
    fill(b, s, 0, 0, w, h * 0.06, colour);
    // The inner loop rolls half and len once, in its first clause, then narrows the rock row by
    // row to a point: with half 10 and len 40 it is 10 wide at y 20.
    for (int x = dice.in(-6, 6); x < w; x += dice.in(14, 30))
        for (double y = 0, half = dice.in(5, 11), len = dice.in(18, 60); y < len; y += 1.0 / s)
            fill(b, s, x - half * (1 - y / len), h * 0.06 + y, 2 * half * (1 - y / len), 1.0 / s, colour);
    const uint32_t low = shade(colour, 0.8);
    for (int x = dice.in(-10, 0); x < w + 20; x += dice.in(24, 46)) disc(b, s, x, h * 0.95, dice.in(14, 30), low);
    for (int i = 0; i < w / 20; ++i)
        fill(b, s, dice.in(0, w - 4), dice.in(int(h * 0.15), int(h * 0.7)), 3, 2, shade(colour, 1.3));
}

void shelves(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    static const uint32_t goods[] = {0xFFD8604Au, 0xFF4A8FD8u, 0xFFE8C04Au, 0xFF58B070u,
                                     0xFFB070C8u, 0xFFE89050u, 0xFFE0E0D8u};
    Dice dice{0x5E1Fu};
    fill(b, s, 0, 0, w, h, faded(accent, 1));
    for (int x = 0; x < w; x += 40) fill(b, s, x, 0, 2, h, shade(accent, 0.85));
    for (int row = 0; row < 3; ++row) {
        const double board = h * (0.24 + 0.22 * row);
        for (int x = 6; x < w - 10;) {
            // Needs h of at least 63, or the upper bound falls below 10. With h 300 the boards are
            // at 72, 138 and 204 and goods at most 48 tall, which clears the board above.
            const int gw = dice.in(8, 18), gh = dice.in(10, int(h * 0.16));
            if (dice.in(0, 5) != 0) {
                const uint32_t g = goods[dice.next() % (sizeof goods / sizeof goods[0])];
                fill(b, s, x, board - gh, gw, gh, g);
                fill(b, s, x + 2, board - gh + 3, gw - 4, 2, shade(g, 1.35));
            }
            x += gw + dice.in(1, 6);
        }
        fill(b, s, 0, board, w, 5, colour);
        fill(b, s, 0, board + 5, w, 2, shade(colour, 0.6));
    }
}

void lanterns(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    for (int string = 0; string < 2; ++string) {
        const double top = h * (0.1 + 0.14 * string), sag = h * 0.07, offset = string * 20;
        // The fmod restarts the half sine every 100 pixels, so the string hangs between points
        // that far apart and dips by sag midway.
        for (double x = 0; x < w; x += 1.0 / s)
            fill(b, s, x, top + sag * std::sin(M_PI * std::fmod(x + offset, 100.0) / 100), 1.0 / s, 1, colour);
        for (double x = 20 + offset; x < w; x += 40) {
            // The same curve as the string, so that the hook starts on it; keep the two formulas
            // alike.
            const double y = top + sag * std::sin(M_PI * std::fmod(x + offset, 100.0) / 100);
            fill(b, s, x - 1, y, 2, 5, colour);
            disc(b, s, x, y + 12, 7, accent);
            fill(b, s, x - 4, y + 4, 8, 2, shade(colour, 0.7));
            fill(b, s, x - 4, y + 18, 8, 2, shade(colour, 0.7));
            fill(b, s, x - 2, y + 9, 2, 5, shade(accent, 1.4));
        }
    }
    // Stall awnings: striped roofs on posts along the bottom.
    for (int x = 10; x < w; x += 110) {
        const double top = h * 0.6;
        // Eight stripes make an awning 80 wide, which leaves 30 between stalls.
        for (int i = 0; i < 8; ++i) fill(b, s, x + i * 10, top, 10, 12, i % 2 ? accent : shade(colour, 1.6));
        fill(b, s, x + 2, top + 12, 3, h * 0.3, colour);
        fill(b, s, x + 75, top + 12, 3, h * 0.3, colour);
        fill(b, s, x + 5, top + 40, 70, 6, shade(colour, 0.8));
    }
}

void curtain(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    const double side = w * 0.13;
    for (int part = 0; part < 2; ++part) {
        const double left = part == 0 ? 0 : w - side;
        fill(b, s, left, 0, side, h, colour);
        for (double x = left + 6; x < left + side - 2; x += 12) fill(b, s, x, 0, 3, h, shade(colour, 0.7));
    }
    fill(b, s, 0, 0, w, 14, colour);
    // Radius 12 at a spacing of 24 makes the discs touch, so their lower halves form the scallops
    // below the band.
    for (double x = 0; x < w; x += 24) disc(b, s, x + 12, 14, 12, colour);
    fill(b, s, 0, 2, w, 3, accent);
}

void rays(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t)
{
    const double cx = w / 2.0, cy = h / 2.0, step = 1.0 / s;
    for (double y = 0; y < h; y += step)
        for (double x = 0; x < w; x += step) {
            const double a = std::atan2(y - cy, x - cx);
            // atan2 can be negative and fmod keeps the sign, so 4 pi is added, a whole number of
            // sectors that leaves the pattern alone. The first half of each of the 16 sectors is
            // painted. The distance term bends the rays: 200 pixels out it is 0.25 radian.
            if (std::fmod(a + 4 * M_PI + 0.05 * std::hypot(x - cx, y - cy) / 40, 2 * M_PI / 16) < M_PI / 16)
                fill(b, s, x, y, step, step, colour);
        }
}

void noise(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    static const uint32_t glitch[] = {0xFFFF3060u, 0xFF30FFD0u, 0xFF4060FFu, 0xFFFFFF40u};
    Dice dice{0x6117u};
    for (int i = 0; i < 14; ++i) fill(b, s, 0, dice.in(0, h - 4), w, dice.in(1, 4), faded(colour, 0.35));
    // A 400 by 300 picture gets 300 blocks, 60 of them in the accent.
    for (int i = 0; i < w * h / 400; ++i) {
        const uint32_t c = i % 5 == 0 ? accent : glitch[dice.next() % 4];
        fill(b, s, dice.in(0, w - 8), dice.in(0, h - 4), dice.in(2, 24), dice.in(1, 5), faded(c, 0.6));
    }
}

void clouds(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t)
{
    Dice dice{0xC10Du};
    for (int x = dice.in(0, 30); x < w; x += dice.in(70, 120)) {
        const double y = dice.in(int(h * 0.1), int(h * 0.55)), r = dice.in(9, 15);
        disc(b, s, x, y, r, colour);
        disc(b, s, x + r, y - r * 0.5, r * 1.1, colour);
        disc(b, s, x + 2.2 * r, y, r * 0.9, colour);
        // Fills the notch under the raised middle disc: with r 10 that disc ends at y + 6, the bar
        // at y + 9.
        fill(b, s, x, y, 2.2 * r, r * 0.9, colour);
    }
}

void meadow(fw::BitmapData& b, double s, int w, int h, uint32_t colour, uint32_t accent)
{
    Dice dice{0x3EAD0u};
    for (int i = 0; i < w * h / 1600; ++i) {
        const int x = dice.in(4, w - 5), y = dice.in(4, h - 5);
        switch (i % 4) {
        case 0: // a tree: a trunk under a round crown
            fill(b, s, x - 1, y, 3, 6, shade(colour, 0.45));
            // Painted over the trunk: a radius of 5 leaves its lowest 3 pixels showing, a radius
            // of 8 none.
            disc(b, s, x, y - 2, dice.in(5, 8), colour);
            break;
        case 1: // a bush
            disc(b, s, x - 3, y, 4, shade(colour, 0.8));
            disc(b, s, x + 3, y, 4, shade(colour, 0.8));
            break;
        case 2: // tufts of grass
            for (int t = 0; t < 3; ++t) fill(b, s, x + 3 * t, y - (t == 1 ? 3 : 2), 1, t == 1 ? 3 : 2, shade(colour, 1.3));
            break;
        default: // flowers
            fill(b, s, x, y, 2, 2, accent);
            fill(b, s, x + 4, y + 2, 2, 2, shade(accent, 0.8));
            break;
        }
    }
}

const std::map<std::string, Draw>& shapes()
{
    // Built on the first call and kept. A new shape needs its function and an entry here; knows
    // and draw then both find it.
    static const std::map<std::string, Draw> all = {
        {"stars", stars},     {"roofs", roofs},     {"trees", trees}, {"cave", cave},   {"shelves", shelves},
        {"lanterns", lanterns}, {"curtain", curtain}, {"rays", rays},   {"noise", noise}, {"clouds", clouds},
        {"meadow", meadow},
    };
    return all;
}

} // namespace

bool SceneryArt::knows(const std::string& shape) { return shapes().count(shape) != 0; }

void SceneryArt::draw(const std::string& shape, fw::BitmapData& b, double s, int w, int h, uint32_t colour,
                      uint32_t accent)
{
    // at throws std::out_of_range on an unlisted name, so ask knows first.
    shapes().at(shape)(b, s, w, h, colour, accent);
}

} // namespace assetgen
