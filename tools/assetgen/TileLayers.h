#pragma once
// Binary tile layers in the big-endian block format of the engine's
// tile-layer reader: the byte length of each block, then the blocks, each
// its layer ID and z order followed by run-length records of cells (autotile
// index, tileset ID, tile ID, cells filled; empty runs use tileset -1).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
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
    // One cell: tileset ID and tile ID (-1: empty) and the autotile index as
    // the record carries it.
    struct Cell {
        int tileset = -1, tile = -1, autotile = 0;
        bool operator==(const Cell&) const = default;
    };

    // The block of a layer's cells (row-major): runs of equal cells, which
    // cross the ends of rows; empty cells go out as tileset -1.
    static Block runs(int layerID, int zOrder, const std::vector<Cell>& cells);
    // The file bytes of the blocks: lengths, then blocks.
    static std::vector<uint8_t> encode(const std::vector<Block>& blocks);
    // Writes the encoded blocks to `folder`/`rel` and enters the file in
    // `files`; false, with the file on standard error, when it cannot.
    static bool write(const std::vector<Block>& blocks, const std::filesystem::path& folder, const std::string& rel,
                      std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
