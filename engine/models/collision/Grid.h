#pragma once
// A grid of solid or empty tiles, for simple collision with a tile layer.
// Tiles are addressed by column and row; with `usePositions` the public tile
// operations take pixel positions instead (divided by the tile size and
// truncated). In its collision tests the grid lies at the scene's origin
// (hitboxes) or at its parent's position (parent boxes), and a test stops at
// the first solid tile it covers.
//
// Tiles are kept as bits, and a row only from its first solid tile on, so a
// large, mostly empty grid costs little; a tile never set reads as empty.

#include <cstdint>
#include <vector>

#include "engine/models/collision/Hitbox.h"

namespace brisane {

class Pixelmask;

class Grid : public Hitbox {
    FW_CLASS_INFO
public:
    bool usePositions = false;
    int32_t columns = 0; // width / tile width, truncated
    int32_t rows = 0;    // height / tile height, truncated
    // By row: the row's tiles as bits (column c is bit c % 64 of word c / 64);
    // an empty row holds no solid tile.
    std::vector<std::vector<uint64_t>> data;
    fw::Rect _tile;      // (0, 0, tile width, tile height)

    // Throws "Illegal Grid, sizes cannot be 0." when any size is 0.
    Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x = 0, int32_t y = 0);

    bool collideMask(Mask& other) override;
    bool collideHitbox(Hitbox& other) override;
    // Pixel masks cannot be tested on this platform: traced, no collision.
    virtual bool collidePixelmask(Pixelmask& other);

    // Outside the grid nothing happens.
    virtual void setTile(int32_t column = 0, int32_t row = 0, bool solid = true);
    virtual void clearTile(int32_t column = 0, int32_t row = 0) { setTile(column, row, false); }
    // True when the cell lies in the grid (cells only, never positions).
    virtual bool checkTile(int32_t column, int32_t row) const;
    // False outside the grid.
    virtual bool getTile(int32_t column = 0, int32_t row = 0) const;
    // Every cell of the rectangle; cells outside the grid are skipped.
    virtual void setRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1, bool solid = true);
    virtual void clearRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1)
    {
        setRect(column, row, width, height, false);
    }
    int32_t get_tileWidth() const { return int32_t(_tile.width); }
    int32_t get_tileHeight() const { return int32_t(_tile.height); }
    // `point` = `axis` with x and y in ascending order (swapped unless x < y).
    virtual void squareProjection(const fw::Point& axis, fw::Point& point) const;

    // Cells [first, end) of one row, which must lie in the grid.
    void fillRow(int32_t row, int32_t first, int32_t end, bool solid);
    // Makes solid the cells of a row (in the grid) whose bits are set in
    // `words` (laid out as a row of `data`, rowWords() of them).
    void addSolidRow(int32_t row, const uint64_t* words);
    size_t rowWords() const { return (size_t(columns) + 63) / 64; }
    // The cell, by cell; false outside the grid.
    bool solidAt(int32_t column, int32_t row) const
    {
        if (!checkTile(column, row) || size_t(row) >= data.size()) return false;
        const std::vector<uint64_t>& r = data[size_t(row)];
        return !r.empty() && (r[size_t(column) >> 6] >> (column & 63) & 1);
    }

private:
    // The row's words, made (all empty) when the row has none yet.
    std::vector<uint64_t>& rowOf(int32_t row);
    // The first solid cell covered by the rectangle (x, y, w, h), grid pixels.
    bool anySolid(double x, double y, double w, double h, int32_t& column, int32_t& row) const;
};

} // namespace brisane
