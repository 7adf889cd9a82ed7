#pragma once
// Reads a scene's binary tile layers ("assets/data/scene-<ID>.scn").
//
// The file holds big-endian signed integers: `count` int32 block lengths,
// then the blocks one after another. A block is the layer ID (int32), its z
// order (int32) and (length - 8) / 8 records of four int16: autotile index
// (-v - 1 for a negative v), tileset ID (-1: no tile), tile ID (negative: no
// tile) and run length. A run fills that many cells from a cursor that
// walks the layer row by row, across row ends; cells past the grid are
// dropped. The next block starts right after the records read, 8 + 8n bytes
// on: a length below 16 gives a block of its 8 header bytes alone, and the
// 1 to 7 spare bytes of a length that is not 8 plus a multiple of 8 are read
// as the start of the next block.
//
// The grid has floor(sceneWidth / tileWidth) x floor(sceneHeight / tileHeight)
// cells. Every layer gets a collision grid of the same cells in which the
// cells of solid tiles (collision ID 0 or more) are set. Any fault of the file
// or of those sizes raises a DataFileError naming the file; nothing is kept
// then.

#include <cstdint>
#include <memory>
#include <vector>
#include <string>
#include <utility>

#include "framework/rt/IntMultiMap.h"

namespace brisane {

class Scene;
class TileLayer;

class RawLayerReader {
public:
    // The most cells one tile layer may have.
    static constexpr int64_t MAX_CELLS = int64_t(1) << 24;

    // The tile layers of `count` blocks of `bytes` by layer ID (an ID given
    // twice keeps both; a lookup finds the first). No bytes: an empty table.
    // Animated tiles met are appended to the scene's `animatedTiles` once.
    static fw::IntMultiMap<std::shared_ptr<TileLayer>> readRawLayers(Scene& scene,
                                                                      const std::vector<uint8_t>* bytes, int count,
                                                                      const std::string& file);
    // Columns and rows of the scene's tile grid; raises a DataFileError naming
    // `file` and the scene for a tile size below 1, a negative scene size or
    // a grid past MAX_CELLS.
    static std::pair<int32_t, int32_t> gridSize(const Scene& scene, const std::string& file);
};

} // namespace brisane
