#pragma once
// The grid of tiles of one scene layer. Each cell holds a tile of some
// tileset (or nothing) and the index of the autotile variant to draw there.
// The layer is a sprite whose vector graphics hold the drawn tiles: `draw`
// redraws only the cells in view (the screen in whole tiles plus two each
// way), at their grid positions; the scene layer moves the sprite.
//
// Cells refer to tiles without owning them: each holds the place of its tile
// in the layer's palette, the tiles it has been given, and the layer keeps
// the tileset of every such tile alive (a tile without a tileset is kept
// itself), so the cells stay valid for the layer's life.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/models/collision/Grid.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/display/Sprite.h"

namespace fw {
class BitmapData;
}

namespace brisane {

class Scene;
class Tile;

class TileLayer : public fw::Sprite {
    FW_CLASS_INFO
public:
    static constexpr int TILESET_CACHE_MULTIPLIER = 1000000;
    // Source rectangle of every tile drawn so far, keyed by
    // tileset ID * TILESET_CACHE_MULTIPLIER + tile ID; shared by all layers.
    static std::unordered_map<int64_t, fw::Rect> cacheSource;
    // The eight neighbour directions of autotiling: flag and offset.
    struct Neighbour {
        int flag;
        int col, row;
    };
    static const std::array<Neighbour, 8> autotileFlagPointMap;

    int32_t layerID = 0;
    int32_t zOrder = 0;
    // Storage for cells whose size is set without filling them; the layer
    // fills them itself unless its maker promises to write every cell.
    template <class T> struct CellAllocator : std::allocator<T> {
        template <class U> struct rebind {
            using other = CellAllocator<U>;
        };
        CellAllocator() = default;
        template <class U> CellAllocator(const CellAllocator<U>&) noexcept {}
        template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <class U, class... A> void construct(U* p, A&&... a)
        {
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
        }
    };
    // The cells, row-major: the tile at (row, col) is
    // palette[cells[row * numCols + col]]. A palette place is 4 bytes where a
    // pointer is 8, which halves what a large layer writes as it loads.
    std::vector<uint32_t, CellAllocator<uint32_t>> cells;
    // Every tile placed in the layer, once; place 0 is no tile.
    std::vector<Tile*> palette{nullptr};
    // Same layout: the autotile variant index of each cell.
    std::vector<int32_t, CellAllocator<int32_t>> autotileData;
    std::shared_ptr<Grid> grid; // solid cells, for moves without physics
    Scene* scene = nullptr;     // gives the cell size; owns the layer
    int32_t numRows = 0;
    int32_t numCols = 0;
    std::string blendName = "NORMAL";
    std::shared_ptr<fw::BitmapData> pixels; // picture of the tile drawn last
    fw::Point flashPoint;                   // where that tile was drawn, scaled pixels
    bool noTiles = true;                    // no tile placed yet: draw does nothing

    // Negative sizes count as 0. Every cell starts empty with variant index
    // 0, unless `fillCells` is false: then the maker writes every cell of
    // `cells` and `autotileData` itself before anything reads them.
    TileLayer(int32_t layerID, int32_t zOrder, Scene* scene, int32_t numCols, int32_t numRows, bool fillCells = true);

    // Alpha back to 1.
    virtual void reset();
    virtual void clearBitmap() {}
    virtual void setPosition(double /*x*/, double /*y*/) {}
    // Makes the invisible terrain actor that carries `grid` (nothing without a grid).
    virtual void mountGrid();
    // Places a tile (null empties the cell) and resets the cell's variant
    // index; outside the grid nothing happens. With `updateAutotiles`, when
    // the old or the new tile is an autotile, the 3 x 3 block round the cell
    // gets its variants recomputed.
    virtual void setTileAt(int row, int col, const std::shared_ptr<Tile>& tile, bool updateAutotiles = true);
    // The tile of the cell, or null (also outside the grid).
    virtual std::shared_ptr<Tile> getTileAt(int row, int col) const;
    // Recomputes the variant indices of the cells round (row, col), the cell included.
    virtual void updateAutotilesNear(int row, int col);
    // Recomputes one cell's variant index from its eight neighbours.
    virtual void updateAutotile(int row, int col);
    // Redraws the cells in view for the camera offset (x, y), scaled pixels.
    virtual void draw(int x, int y);

    // The tile's place in the palette, added at its first use (null: 0).
    // The layer then keeps the tile's tileset (a tile without one: the tile)
    // alive as long as itself. setTileAt does it; code that writes `cells`
    // directly takes every place it writes from here.
    uint32_t placeOf(Tile* tile);
    // The tile of cell i (row * numCols + col) without taking a reference.
    Tile* cellTile(size_t i) const { return palette[cells[i]]; }
    // The cell's tile without taking a reference (null outside the grid).
    Tile* tileAt(int row, int col) const
    {
        return inside(row, col) ? cellTile(size_t(row) * size_t(numCols) + size_t(col)) : nullptr;
    }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < numRows && col < numCols; }
    // The tile-sheet blend flag for `blendName`.
    int blendFlag() const;

private:
    void retain(Tile& tile);
    std::vector<std::shared_ptr<fw::Object>> owners_;  // keep the palette's tiles alive
    std::unordered_map<const Tile*, uint32_t> places_; // palette place of each tile
};

} // namespace brisane
