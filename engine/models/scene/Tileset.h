#pragma once
// A tileset: one picture of equally sized tiles and a Tile record for every
// tile the game defines in it, indexed by tile ID.
//
// The picture is drawn from a padded copy in which every tile is framed by a
// one-pixel border repeating its own edge pixels, so that filtered or
// fractional drawing never samples the neighbouring tile. Plain tiles of all
// tile layers draw from that one sheet; its rectangles count only the
// defined tiles, in ascending tile ID order (`sheetMap`: tile ID to index).
// Pictures follow the tileset's atlas: fetched through the game data's
// asset cache when the atlas is active, released when it is unloaded.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/models/Resource.h"
#include "framework/display/Rect.h"

namespace fw {
class BitmapData;
class Tilesheet;
} // namespace fw

namespace brisane {

class Tile;

class Tileset : public Resource {
    FW_CLASS_INFO
public:
    // Tile layers store tile IDs in 16 bits.
    static constexpr int MAX_TILE_ID = 32767;

    int framesAcross = 0; // frames in one row of the picture
    int framesDown = 0;   // rows of frames (kept as read)
    int tileWidth = 0, tileHeight = 0; // game pixels
    std::vector<std::shared_ptr<Tile>> tiles; // null where no tile is defined
    std::shared_ptr<fw::BitmapData> pixels;   // the picture at the asset scale in use
    std::shared_ptr<fw::Tilesheet> tilesheet; // over the padded copy of `pixels`
    std::vector<double> data;                 // draw buffer: x, y, sheet index
    std::unordered_map<int, int> sheetMap;    // tile ID to rectangle index in `tilesheet`

    Tileset(int ID, int atlasID, std::string name, int framesAcross, int framesDown, int tileWidth, int tileHeight,
            std::vector<std::shared_ptr<Tile>> tiles);

    // Fetches the picture and the strips of every tile, then rebuilds the sheet.
    void loadGraphics() override;
    // Drops the pictures and their asset cache entries.
    void unloadGraphics() override;
    // Rebuilds `sheetMap`, `data` and (with a picture) `tilesheet`.
    virtual void setupTilesheet();
    // The frame of tile `index` in the padded picture, for tiles of w x h game
    // pixels; at (0, 0) for an index without a tile.
    virtual fw::Rect getImageSourceForTile(int index, int w, int h) const;
    // A copy of `img` with every whole tile moved apart by a one-pixel border
    // of its edge pixels (corners transparent); partial tiles are dropped.
    virtual std::shared_ptr<fw::BitmapData> convertPixels(const fw::BitmapData& img) const;

    // Asset cache key and path of the tileset picture.
    std::string pictureKey() const;
    std::string picturePath() const;
};

} // namespace brisane
