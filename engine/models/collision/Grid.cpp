/*
 * Answers collision questions for a tile layer by turning pixel rectangles into ranges of cells
 * and looking for a set bit in them. The constructor fixes the cell counts and registers the tests
 * that Mask::collide looks up by class name; hitbox and parent-box tests both end in anySolid,
 * which relies on cellSpan for clipping. Edits run through fillRow, or addSolidRow for whole rows,
 * and both get their storage from rowOf. Those row helpers do not check bounds, so callers clip or
 * check cells first.
 */
#include "engine/models/collision/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/Pixelmask.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// a / b truncated toward zero, kept inside the 32-bit range.
int32_t quotient(double a, double b)
{
    const double q = std::trunc(a / b);
    // Only NaN differs from itself. It has no integer value to convert to, so it becomes 0;
    // infinities are handled by the clamp below.
    if (!(q == q)) return 0;
    return int32_t(std::clamp(q, -2147483648.0, 2147483647.0));
}

// The cells [first, end) that the pixel span [lo, lo + length) covers along
// one axis (first = lo / size, end = (lo + length - 1) / size + 1, both
// truncated), clipped to [0, count). False when nothing is left (or for a
// position that is not a number).
bool cellSpan(double lo, double length, double size, int32_t count, int32_t& first, int32_t& end)
{
    // The last pixel covered is lo + length - 1, so a span that ends exactly on a tile border
    // stays out of the next tile. With size 16, lo 0 and length 16 give [0, 1), while lo 10 and
    // length 32 give [0, 3), as pixels 10 to 41 touch cells 0, 1 and 2.
    double f = std::trunc(lo / size), e = std::trunc((lo + length - 1) / size) + 1;
    if (!(f == f) || !(e == e)) return false;
    // Clipping happens on the doubles, before the conversion, because a far-off position might not
    // fit in an int32_t.
    f = std::max(f, 0.0);
    e = std::min(e, double(count));
    if (f >= e) return false;
    first = int32_t(f);
    end = int32_t(e);
    return true;
}

} // namespace

Grid::Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x, int32_t y)
{
    // Other masks find their test against a grid under this name, so it has to replace the name
    // set by the Hitbox constructor.
    _class = "com.brisane.models.collision.Grid";
    if (width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0)
        throw fw::ScriptError("Illegal Grid, sizes cannot be 0.");
    // A partial tile at the edge gets no cell: a width of 100 with tiles of 16 gives 6 columns,
    // although _width stays 100.
    columns = quotient(width, tileWidth);
    rows = quotient(height, tileHeight);
    _tile = {0, 0, double(tileWidth), double(tileHeight)};
    _width = width;
    _height = height;
    _x = x;
    _y = y;
    usePositions = false;
    groupID = GameModel::TERRAIN_ID;
    // These join the table begun by the base constructors, whose Masklist entry stays in place.
    // The key names the other mask's kind, which is what justifies each static_cast.
    _check["com.brisane.models.collision.Mask"] = [this](Mask& o) { return collideMask(o); };
    _check["com.brisane.models.collision.Hitbox"] = [this](Mask& o) { return collideHitbox(static_cast<Hitbox&>(o)); };
    _check["com.brisane.models.collision.Pixelmask"] = [this](Mask& o) {
        return collidePixelmask(static_cast<Pixelmask&>(o));
    };
}

// Scans row by row from the top and left to right within a row, so column and row receive the
// topmost hit, and the leftmost one in that row. They are left untouched when the result is false.
bool Grid::anySolid(double x, double y, double w, double h, int32_t& column, int32_t& row) const
{
    int32_t c0, c1, r0, r1;
    if (!cellSpan(x, w, _tile.width, columns, c0, c1) || !cellSpan(y, h, _tile.height, rows, r0, r1)) return false;
    // Rows past the last one stored hold nothing.
    r1 = std::min<int32_t>(r1, int32_t(data.size()));
    for (int32_t r = r0; r < r1; ++r) {
        const std::vector<uint64_t>& bits = data[size_t(r)];
        if (bits.empty()) continue;
        for (int32_t c = c0; c < c1; ++c) {
            // The upper part of the column picks the word and the low six bits pick the bit:
            // column 70 is bit 6 of word 1.
            if (bits[size_t(c) >> 6] >> (c & 63) & 1) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool Grid::collideHitbox(Hitbox& other)
{
    const Actor* q = other.parent;
    if (!q) return false;
    // The grid lies at the scene's origin for this test.
    int32_t c, r;
    if (!anySolid(q->colX + other._x, q->colY + other._y, other._width, other._height, c, r)) return false;
    // The recorded rectangle is the tile that was hit, not the whole grid: column 3, row 2 with 16
    // pixel tiles gives (48, 32, 16, 16).
    lastBounds = {c * _tile.width, r * _tile.height, _tile.width, _tile.height};
    other.lastColID = groupID;
    return true;
}

bool Grid::collideMask(Mask& other)
{
    const Actor* q = other.parent;
    if (!q || !parent) return false;
    int32_t c, r;
    // Subtracting the grid parent's corner turns the other actor's box into grid pixels, which is
    // what anySolid expects.
    return anySolid(q->colX - parent->colX, q->colY - parent->colY, q->cacheWidth, q->cacheHeight, c, r);
}

bool Grid::collidePixelmask(Pixelmask&)
{
    fw::trace(fw::Pos{"Grid", 299},
              "Pixelmasks will not work in targets other than flash due to hittest not being implemented in openfl.");
    return false;
}

bool Grid::checkTile(int32_t column, int32_t row) const
{
    return column >= 0 && column <= columns - 1 && row >= 0 && row <= rows - 1;
}

// The row must not be negative. The reference lasts only until data grows again, since a later
// call for a higher row can move the stored rows.
std::vector<uint64_t>& Grid::rowOf(int32_t row)
{
    if (size_t(row) >= data.size()) data.resize(size_t(row) + 1);
    std::vector<uint64_t>& bits = data[size_t(row)];
    if (bits.empty()) bits.assign(rowWords(), 0);
    return bits;
}

void Grid::fillRow(int32_t row, int32_t first, int32_t end, bool solid)
{
    if (first >= end) return;
    // Clearing a row that was never stored changes nothing, so return before rowOf would allocate
    // it.
    if (!solid && (size_t(row) >= data.size() || data[size_t(row)].empty())) return;
    std::vector<uint64_t>& bits = rowOf(row);
    for (int32_t c = first; c < end;) {
        // The bits of [c, end) that lie in c's word.
        const int32_t lo = c & 63, n = std::min(64 - lo, end - c);
        // Shifting a 64-bit value by 64 is undefined, hence the separate case for a full word.
        // Filling [60, 70) takes two passes: bits 60 to 63 of word 0, then bits 0 to 5 of word 1.
        const uint64_t mask = (n == 64 ? ~uint64_t(0) : ((uint64_t(1) << n) - 1)) << lo;
        uint64_t& word = bits[size_t(c) >> 6];
        word = solid ? word | mask : word & ~mask;
        c += n;
    }
}

void Grid::addSolidRow(int32_t row, const uint64_t* words)
{
    std::vector<uint64_t>& bits = rowOf(row);
    // Bits are only added, so cells that were already solid stay solid whatever words holds.
    for (size_t i = 0; i < bits.size(); ++i) bits[i] |= words[i];
}

void Grid::setTile(int32_t column, int32_t row, bool solid)
{
    if (usePositions) {
        column = quotient(column, _tile.width);
        row = quotient(row, _tile.height);
    }
    // fillRow indexes without checking, so this test keeps outside cells from reaching it. With
    // usePositions and 16 pixel tiles, x 40 has become column 2 by now.
    if (checkTile(column, row)) fillRow(row, column, column + 1, solid);
}

bool Grid::getTile(int32_t column, int32_t row) const
{
    if (usePositions) {
        column = quotient(column, _tile.width);
        row = quotient(row, _tile.height);
    }
    return solidAt(column, row);
}

void Grid::setRect(int32_t column, int32_t row, int32_t width, int32_t height, bool solid)
{
    // Width and height are truncated on their own, apart from the position: with 16 pixel tiles a
    // width of 40 covers 2 columns wherever it starts.
    if (usePositions) {
        column = quotient(column, _tile.width);
        row = quotient(row, _tile.height);
        width = quotient(width, _tile.width);
        height = quotient(height, _tile.height);
    }
    // Cells outside the grid are skipped, so only the part inside is visited.
    const int64_t c0 = std::max<int64_t>(column, 0), c1 = std::min<int64_t>(int64_t(column) + width, columns);
    // The sums are made in 64 bits so that a large position plus a large size cannot overflow.
    // Column -2 with width 5 leaves [0, 3); a rectangle starting beyond the last column leaves an
    // empty range, which fillRow ignores.
    const int64_t r0 = std::max<int64_t>(row, 0), r1 = std::min<int64_t>(int64_t(row) + height, rows);
    for (int64_t r = r0; r < r1; ++r) fillRow(int32_t(r), int32_t(c0), int32_t(c1), solid);
}

void Grid::squareProjection(const fw::Point& axis, fw::Point& point) const
{
    if (axis.x < axis.y) {
        point = axis;
    } else {
        // Copied first because axis and point may be the same object, and writing point.x would
        // then destroy axis.x.
        const fw::Point a = axis;
        point.x = a.y;
        point.y = a.x;
    }
}

const fw::ClassInfo& Grid::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto ci = fw::ClassBuilder<Grid>("com.brisane.models.collision.Grid", &Hitbox::staticClassInfo())
                      .field("usePositions", &Grid::usePositions)
                      .field("columns", &Grid::columns)
                      .field("rows", &Grid::rows)
                      .property("tileWidth", &Grid::get_tileWidth)
                      .property("tileHeight", &Grid::get_tileHeight)
                      .method("get_tileWidth", &Grid::get_tileWidth)
                      .method("get_tileHeight", &Grid::get_tileHeight)
                      .method("setTile", &Grid::setTile)
                      .method("clearTile", &Grid::clearTile)
                      .method("checkTile", &Grid::checkTile)
                      .method("getTile", &Grid::getTile)
                      .method("setRect", &Grid::setRect)
                      .method("clearRect", &Grid::clearRect)
                      .build();
        // Absent arguments take the defaults: a missing solid flag sets.
        ci.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            // Missing arguments become 0, so a script that leaves out one of the four sizes gets
            // the constructor's error.
            auto arg = [&](size_t i) { return i < a.size() ? a[i].toInt() : 0; };
            return std::make_shared<Grid>(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5));
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
