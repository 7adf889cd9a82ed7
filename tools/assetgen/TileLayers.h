#pragma once
// Binary tile layers in the big-endian block format of the engine's
// tile-layer reader: the byte length of each block, then the blocks, each
// its layer ID and z order followed by run-length records of cells (autotile
// index, tileset ID, tile ID, cells filled; empty runs use tileset -1).

#include <cstdint>
#include <vector>

namespace assetgen {

class TileLayers {
public:
    // One record: autotile index, tileset ID (-1: none), tile ID, cells filled.
    struct Run {
        int autotile, tileset, tile, length;
    };
    struct Block {
        int layerID, zOrder;
        std::vector<Run> runs;
    };

    // The file bytes of the blocks: lengths, then blocks.
    static std::vector<uint8_t> encode(const std::vector<Block>& blocks);
};

} // namespace assetgen
