#pragma once
// Makes the sample's tile pictures and binary tile layers.
//
// Pictures, for each asset scale of the sample game (1x, 2x, 3x), of the
// tileset "Field Tiles" (resource 6, 32 x 32 tiles, 4 across, 2 down):
//   assets/graphics/<scale>/tileset-6.png     the tileset picture
//   assets/graphics/<scale>/tileset-6-2.png   the strip of the animated water tile 2 (2 frames)
//   assets/graphics/<scale>/tileset-6-4.png   the source picture of the autotile 4
//                                             (format 1 "Sample Block": 2 x 3 tiles, one frame)
// Tile layers, in the block format of assetgen::TileLayers (autotile cells
// carry ready-made variant indices, written in the editor's negative form):
//   assets/data/scene-18.scn  "Sample Field": 1280 x 320 pixels, 32 x 32 tiles,
//                             depth 2: layer 0 (z 0, scenery: grass and water)
//                             and layer 1 (z 1, ground and autotiled blocks)
//   assets/data/scene-1.scn   "Sample Map": 640 x 352 pixels, 32 x 32 tiles,
//                             depth 1: layer 0 (z 0)
// The scene descriptions must give these sizes, depths and layer IDs.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/TileLayers.h"

namespace sample {

class TileGen {
public:
    using Block = assetgen::TileLayers::Block;
    // A sample scene with tile layers: its ID, size in tiles and blocks.
    struct SceneLayers {
        int sceneID, cols, rows;
        std::vector<Block> blocks;
    };

    // The sample's tile-layer scenes.
    static std::vector<SceneLayers> scenes();
    // Writes every generated file under `folder` and enters it in `files`
    // (path relative to the game folder -> file written). False, with the
    // reason on standard error, when a file cannot be written.
    static bool write(const std::filesystem::path& folder, std::map<std::string, std::filesystem::path>& files);
};

} // namespace sample
