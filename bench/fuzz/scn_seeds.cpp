// Writes the seed corpus of the tile-layer fuzz target from the sample's
// scenes: five bytes of sizes (as fuzz_scn reads them), then the file.
//   scn_seeds <corpus folder>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sample/TileGen.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    std::filesystem::create_directories(argv[1]);
    for (const auto& scene : sample::TileGen::scenes()) {
        // count, tile width and height (32 = 4 * 8), then (size + 16) / 8 per side.
        std::vector<uint8_t> seed{uint8_t(scene.blocks.size()), 4, 4, uint8_t((scene.cols * 32 + 16) / 8),
                                  uint8_t((scene.rows * 32 + 16) / 8)};
        const std::vector<uint8_t> file = assetgen::TileLayers::encode(scene.blocks);
        seed.insert(seed.end(), file.begin(), file.end());
        const auto path = std::filesystem::path(argv[1]) / ("scene-" + std::to_string(scene.sceneID));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        if (!out) {
            std::fprintf(stderr, "%s: could not write\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
