#pragma once
// A tileset: one picture of equally sized tiles and a Tile record for every
// tile the game defines in it, indexed by tile ID.

#include <memory>
#include <vector>

#include "engine/models/Resource.h"

namespace brisane {

class Tile;

class Tileset : public Resource {
    FW_CLASS_INFO
public:
    // Tile layers store tile IDs in 16 bits.
    static constexpr int MAX_TILE_ID = 32767;

    int framesAcross = 0;
    int framesDown = 0;
    int tileWidth = 0, tileHeight = 0; // game pixels
    std::vector<std::shared_ptr<Tile>> tiles; // null where no tile is defined

    Tileset(int ID, int atlasID, std::string name, int framesAcross, int framesDown, int tileWidth, int tileHeight,
            std::vector<std::shared_ptr<Tile>> tiles);
};

} // namespace brisane
