#include "sample/TileGen.h"
#include "tools/assetgen/GenFiles.h"


#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace sample {

using assetgen::rect;
using assetgen::save;

namespace {

constexpr int kTileset = 6;
constexpr int kGround = 0, kGrass = 1, kWater = 2, kBlock = 4;
constexpr int kTile = 32; // game pixels
const int kScales[] = {1, 2, 3};

// ---- tile grids -------------------------------------------------------------

class Grid {
public:
    Grid(int cols, int rows) : cols_(cols), rows_(rows), cells_(size_t(cols * rows)) {}
    void set(int col, int row, int tile) { cells_[size_t(row * cols_ + col)] = {kTileset, tile, 0}; }
    void fill(int col0, int row0, int col1, int row1, int tile)
    {
        for (int r = row0; r <= row1; ++r)
            for (int c = col0; c <= col1; ++c) set(c, r, tile);
    }
    int at(int col, int row) const { return cells_[size_t(row * cols_ + col)].tile; }

    // Variant indices of the autotile cells, by the engine's neighbour rule:
    // a neighbour outside the grid counts as the same tile, any other tile
    // or an empty cell as different. Format 1 shows variant 2 for flag set
    // 255, variant 1 for 16, 32 and 64 to 66, variant 0 for the others.
    void computeAutotiles()
    {
        static const int offsets[8][3] = {{1, -1, -1}, {2, 1, -1}, {4, 1, 1},  {8, -1, 1},
                                          {16, -1, 0}, {32, 0, -1}, {64, 1, 0}, {128, 0, 1}};
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                if (at(c, r) != kBlock) continue;
                int flags = 0;
                for (const auto& o : offsets) {
                    const int nc = c + o[1], nr = r + o[2];
                    if (nc >= 0 && nr >= 0 && nc < cols_ && nr < rows_ && at(nc, nr) != kBlock) flags |= o[0];
                }
                const int variant = flags == 255 ? 2 : (flags == 16 || flags == 32 || (flags >= 64 && flags <= 66)) ? 1 : 0;
                // Autotile indices go out in the editor's negative form (-1 for 0).
                cells_[size_t(r * cols_ + c)].autotile = -variant - 1;
            }
    }

    TileGen::Block encode(int layerID, int zOrder) const { return assetgen::TileLayers::runs(layerID, zOrder, cells_); }

private:
    int cols_, rows_;
    std::vector<assetgen::TileLayers::Cell> cells_;
};

// ---- pictures ------------------------------------------------------------------

void frame(fw::BitmapData& b, int s, int x, int y, int w, int h, int t, uint32_t argb)
{
    rect(b, s, x, y, w, t, argb);
    rect(b, s, x, y + h - t, w, t, argb);
    rect(b, s, x, y, t, h, argb);
    rect(b, s, x + w - t, y, t, h, argb);
}

void ground(fw::BitmapData& b, int s, int x, int y)
{
    rect(b, s, x, y, kTile, kTile, 0xFF8B5A2B);
    rect(b, s, x, y, kTile, 4, 0xFF5C3A1A);
    for (int i = 0; i < 4; ++i) rect(b, s, x + 4 + i * 7, y + 10 + (i % 2) * 9, 3, 3, 0xFF6E4522);
}

void grass(fw::BitmapData& b, int s, int x, int y)
{
    for (int i = 0; i < 8; ++i) rect(b, s, x + 1 + i * 4, y + 18 + (i % 3) * 3, 2, 14 - (i % 3) * 3, 0xFF3FA34D);
}

void water(fw::BitmapData& b, int s, int x, int y, int phase)
{
    rect(b, s, x, y, kTile, kTile, 0xFF2E6FD8);
    for (int row = 0; row < 3; ++row) rect(b, s, x + (phase * 8 + row * 11) % 24, y + 6 + row * 10, 8, 2, 0xFFBFD9FF);
}

void block(fw::BitmapData& b, int s, int x, int y, uint32_t fill, bool border)
{
    rect(b, s, x, y, kTile, kTile, fill);
    if (border) frame(b, s, x, y, kTile, kTile, 3, 0xFF7A3E10);
}

bool writePictures(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    for (int s : kScales) {
        const std::string dir = "assets/graphics/" + std::to_string(s) + "x/tileset-" + std::to_string(kTileset);
        // The tileset picture: frames 0 to 7, four across.
        fw::BitmapData sheet(4 * kTile * s, 2 * kTile * s, true, 0);
        ground(sheet, s, 0, 0);
        grass(sheet, s, kTile, 0);
        water(sheet, s, 2 * kTile, 0, 0);
        block(sheet, s, 3 * kTile, 0, 0xFF8C8C8C, true);
        block(sheet, s, 0, kTile, 0xFFD08030, true);
        for (int f = 5; f < 8; ++f) block(sheet, s, (f % 4) * kTile, kTile, 0xFFB0B0B0, false);
        // The water strip: two frames side by side.
        fw::BitmapData strip(2 * kTile * s, kTile * s, true, 0);
        water(strip, s, 0, 0, 0);
        water(strip, s, kTile, 0, 1);
        // The autotile source: 2 x 3 tiles; the format reads the inner block
        // from tile (0, 0), the side piece from (0, 1), the lone block from (1, 1).
        fw::BitmapData source(2 * kTile * s, 3 * kTile * s, true, 0);
        block(source, s, 0, 0, 0xFFD08030, false);
        block(source, s, kTile, 0, 0xFFB0B0B0, false);
        block(source, s, 0, kTile, 0xFFE0A050, true);
        block(source, s, kTile, kTile, 0xFFD08030, true);
        block(source, s, 0, 2 * kTile, 0xFFB0B0B0, false);
        block(source, s, kTile, 2 * kTile, 0xFFB0B0B0, false);
        if (!save(sheet, folder, dir + ".png", files) || !save(strip, folder, dir + "-2.png", files) ||
            !save(source, folder, dir + "-4.png", files))
            return false;
    }
    return true;
}

} // namespace

std::vector<TileGen::SceneLayers> TileGen::scenes()
{
    std::vector<SceneLayers> out;
    {
        // "Sample Field": a floor with a pond, a platform of blocks, a 2 x 2
        // cluster and one lone block; grass and water behind.
        const int cols = 40, rows = 10;
        Grid back(cols, rows), front(cols, rows);
        back.fill(0, 7, 17, 7, kGrass);
        back.fill(22, 7, cols - 1, 7, kGrass);
        back.fill(18, 8, 21, 9, kWater);
        front.fill(0, 8, 17, 9, kGround);
        front.fill(22, 8, cols - 1, 9, kGround);
        front.fill(8, 5, 12, 5, kBlock);
        front.fill(26, 3, 27, 4, kBlock);
        front.set(33, 6, kBlock);
        front.computeAutotiles();
        out.push_back({18, cols, rows, {back.encode(0, 0), front.encode(1, 1)}});
    }
    {
        // "Sample Map": grass inside a ground border, a pond with an island.
        const int cols = 20, rows = 11;
        Grid map(cols, rows);
        map.fill(0, 0, cols - 1, rows - 1, kGround);
        map.fill(1, 1, cols - 2, rows - 2, kGrass);
        map.fill(6, 3, 13, 7, kWater);
        map.fill(9, 5, 10, 5, kBlock);
        map.computeAutotiles();
        out.push_back({1, cols, rows, {map.encode(0, 0)}});
    }
    return out;
}

bool TileGen::write(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    if (!writePictures(folder, files)) return false;
    for (const SceneLayers& scene : scenes()) {
        const std::string rel = "assets/data/scene-" + std::to_string(scene.sceneID) + ".scn";
        if (!assetgen::TileLayers::write(scene.blocks, folder, rel, files)) return false;
    }
    return true;
}

} // namespace sample
