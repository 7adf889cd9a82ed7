#pragma once
// One picture cut into tiles (rectangles, each with a centre point) and drawn
// in batches: drawTiles turns a flat list of numbers into textured quads on a
// vector-graphics surface, one quad per tile entry, all in one command.
//
// An entry is x, y, tile index, then, by the flags and in this order:
//   TILE_SCALE     scale about the centre point
//   TILE_ROTATION  rotation about the centre point, radians, clockwise on screen
//   TILE_RGB       red, green and blue multipliers in [0, 1]
//   TILE_ALPHA     alpha multiplier in [0, 1]
// The tile's centre point lands on (x, y). A blend flag (ADD, MULTIPLY or
// SCREEN) draws the whole call in that mode. Entries with a tile index
// outside the sheet, or a position that is not a finite number, are skipped;
// a trailing incomplete entry is ignored.

#include <memory>
#include <span>
#include <vector>

#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Object.h"

namespace fw {

class BitmapData;
class Graphics;

class Tilesheet : public Object {
    FW_CLASS_INFO
public:
    static constexpr int TILE_SCALE = 1;
    static constexpr int TILE_ROTATION = 2;
    static constexpr int TILE_RGB = 4;
    static constexpr int TILE_ALPHA = 8;
    static constexpr int TILE_BLEND_NORMAL = 0;
    static constexpr int TILE_BLEND_ADD = 0x10000;
    static constexpr int TILE_BLEND_MULTIPLY = 0x20000;
    static constexpr int TILE_BLEND_SCREEN = 0x40000;

    explicit Tilesheet(std::shared_ptr<BitmapData> image);

    // Adds a tile; `centerPoint` is relative to the tile's top-left ((0, 0) when absent).
    // Returns the new tile's index.
    int addTileRect(const Rect& rect, const Point& centerPoint = {});
    // Draws the entries of `data` onto `graphics` (see the top of this file).
    void drawTiles(Graphics& graphics, std::span<const double> data, bool smooth = false, int flags = 0) const;

    int tileCount() const { return int(tiles_.size()); }
    Rect getTileRect(int index) const;     // empty outside the sheet
    Point getTileCenter(int index) const;  // (0, 0) outside the sheet
    const std::shared_ptr<BitmapData>& image() const { return image_; } // the picture cut into tiles
    // Numbers per entry for a flag set.
    static int entrySize(int flags);

private:
    struct Tile {
        Rect rect;
        Point center;
    };
    std::shared_ptr<BitmapData> image_;
    std::vector<Tile> tiles_;
};

} // namespace fw
