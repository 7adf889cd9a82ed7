#include "engine/io/RawLayerReader.h"

#include <unordered_set>

#include "engine/Data.h"
#include "engine/io/DataFileError.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"

namespace brisane {

namespace {

int32_t int32At(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
}

int16_t int16At(const uint8_t* p) { return int16_t(uint16_t(p[0] << 8 | p[1])); }

std::string sceneName(const Scene& scene) { return "scene " + std::to_string(scene.ID) + " (" + scene.name + ")"; }

// One pass over the records of a block, filling a fresh layer.
class BlockReader {
public:
    BlockReader(Scene& scene, TileLayer& layer) : scene_(scene), layer_(layer)
    {
        for (const auto& t : scene.animatedTiles) animated_.insert(t.get());
    }

    void readRecords(const uint8_t* p, int64_t n)
    {
        const int64_t cells = int64_t(layer_.numRows) * layer_.numCols;
        int64_t cursor = 0;
        for (int64_t k = 0; k < n; ++k, p += 8) {
            int autotileIndex = int16At(p);
            const int tilesetID = int16At(p + 2);
            const int tileID = int16At(p + 4);
            const int run = int16At(p + 6);
            if (run <= 0 || cursor >= cells) continue;
            const int64_t end = std::min(cells, cursor + run);
            const int64_t start = cursor;
            cursor += run;
            const std::shared_ptr<Tile>* tile = tileOf(tilesetID, tileID);
            if (!tile) continue; // the cells stay empty
            const Tile& t = **tile;
            if (autotileIndex < 0) autotileIndex = -(autotileIndex + 1);
            if (t.isAutotile() && size_t(autotileIndex) >= t.autotiles.size()) {
                const int fallback = t.autotileFormat ? t.autotileFormat->defaultAnimationIndex : 0;
                autotileIndex = fallback >= 0 && size_t(fallback) < t.autotiles.size() ? fallback : 0;
            }
            for (int64_t c = start; c < end; ++c) {
                const int row = int(c / layer_.numCols), col = int(c % layer_.numCols);
                layer_.setTileAt(row, col, *tile, false);
                layer_.autotileData[size_t(c)] = autotileIndex;
            }
            // Solid cells (collisionID 0 or more) go into the layer's collision
            // grid once the grid mask kind exists; until then `grid` stays null
            // and the solid cells are those whose tile has a collision ID >= 0.
            if (t.isAnimated() && animated_.insert(&t).second) scene_.animatedTiles.push_back(*tile);
        }
    }

private:
    // The tile named by a record, or null for no tile.
    const std::shared_ptr<Tile>* tileOf(int tilesetID, int tileID)
    {
        if (tilesetID == -1 || tileID < 0) return nullptr;
        if (tilesetID != lastID_) {
            lastID_ = tilesetID;
            std::shared_ptr<Resource> r = Data::get()->getResource(tilesetID);
            tileset_ = dynamic_cast<Tileset*>(r.get());
        }
        if (!tileset_ || size_t(tileID) >= tileset_->tiles.size() || !tileset_->tiles[size_t(tileID)]) return nullptr;
        return &tileset_->tiles[size_t(tileID)];
    }

    Scene& scene_;
    TileLayer& layer_;
    std::unordered_set<const Tile*> animated_;
    int lastID_ = -1;
    Tileset* tileset_ = nullptr;
};

} // namespace

std::pair<int32_t, int32_t> RawLayerReader::gridSize(const Scene& scene, const std::string& file)
{
    if (scene.tileWidth <= 0 || scene.tileHeight <= 0)
        throw DataFileError(file, sceneName(scene) + " has tiles of " + std::to_string(scene.tileWidth) + " x " +
                                      std::to_string(scene.tileHeight) + " pixels; both sides must be 1 or more");
    if (scene.sceneWidth < 0 || scene.sceneHeight < 0)
        throw DataFileError(file, sceneName(scene) + " has a negative size " + std::to_string(scene.sceneWidth) +
                                      " x " + std::to_string(scene.sceneHeight));
    const int32_t cols = scene.sceneWidth / scene.tileWidth, rows = scene.sceneHeight / scene.tileHeight;
    if (int64_t(cols) * rows > MAX_CELLS)
        throw DataFileError(file, sceneName(scene) + " has a tile grid of " + std::to_string(cols) + " x " +
                                      std::to_string(rows) + " cells, more than " + std::to_string(MAX_CELLS));
    return {cols, rows};
}

fw::IntMultiMap<std::shared_ptr<TileLayer>> RawLayerReader::readRawLayers(Scene& scene,
                                                                          const std::vector<uint8_t>* bytes,
                                                                          int count, const std::string& file)
{
    fw::IntMultiMap<std::shared_ptr<TileLayer>> table;
    if (!bytes || count <= 0) return table;
    const auto [cols, rows] = gridSize(scene, file);
    if (scene.sceneWidth == 0 || scene.sceneHeight == 0)
        throw DataFileError(file, sceneName(scene) + " has tile layers but a size of " +
                                      std::to_string(scene.sceneWidth) + " x " + std::to_string(scene.sceneHeight));
    const uint8_t* data = bytes->data();
    const int64_t size = int64_t(bytes->size());
    // Security check: the header must hold every block length.
    if (int64_t(count) * 4 > size)
        throw DataFileError(file, "ends after " + std::to_string(size) + " bytes, inside the header of " +
                                      std::to_string(count) + " block lengths");
    // Security check, before anything is built: every block lies inside the
    // file and holds its header.
    int64_t at = int64_t(count) * 4;
    for (int i = 0; i < count; ++i) {
        const int64_t length = int32At(data + 4 * i);
        if (length < 8)
            throw DataFileError(file, "block " + std::to_string(i) + " has length " + std::to_string(length) +
                                          ", less than its 8 header bytes");
        if (at + length > size)
            throw DataFileError(file, "block " + std::to_string(i) + " of " + std::to_string(length) +
                                          " bytes at byte " + std::to_string(at) + " runs past the end of the file (" +
                                          std::to_string(size) + " bytes)");
        at += length;
    }
    at = int64_t(count) * 4;
    for (int i = 0; i < count; ++i) {
        const int64_t length = int32At(data + 4 * i);
        const uint8_t* block = data + at;
        auto layer = std::make_shared<TileLayer>(int32At(block), int32At(block + 4), &scene, cols, rows);
        BlockReader(scene, *layer).readRecords(block + 8, (length - 8) / 8);
        table.set(layer->layerID, layer);
        at += length;
    }
    return table;
}

} // namespace brisane
