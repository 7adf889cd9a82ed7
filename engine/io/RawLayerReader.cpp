#include "engine/io/RawLayerReader.h"

#include <algorithm>
#include <unordered_map>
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

// Fills fresh layers from their records, collecting the animated tiles met.
// What a record needs of its tile is prepared once per tile (`Entry`), so a
// record costs a table lookup and two stores per cell, with no branch on the
// kind of tile.
class RecordReader {
public:
    explicit RecordReader(Scene& scene) : scene_(scene)
    {
        for (const auto& t : scene.animatedTiles) listed_.insert(t.get());
    }

    void read(TileLayer& layer, const uint8_t* p, int64_t n)
    {
        const int64_t cells = int64_t(layer.numRows) * layer.numCols;
        Tile** rows = layer.rows.data();
        int32_t* autotileData = layer.autotileData.data();
        bool placed = false;
        int64_t cursor = 0;
        for (int64_t k = 0; k < n && cursor < cells; ++k, p += 8) {
            const int run = int16At(p + 6);
            if (run <= 0) continue;
            const int64_t first = cursor;
            cursor += run;
            Entry& e = entryOf(int16At(p + 2), int16At(p + 4));
            if (e.pending) settle(e, layer);
            // -v - 1 for a negative index; out of a tile's variants, its default.
            const int raw = int16At(p);
            int index = raw < 0 ? -(raw + 1) : raw;
            index = index < e.variants || e.variants == 0 ? index : e.fallback;
            index = e.tile ? index : 0;
            // Stored without autotile updates: the file carries the indices.
            for (int64_t c = first, end = std::min(cells, cursor); c < end; ++c) {
                rows[c] = e.tile;
                autotileData[c] = index;
            }
            placed |= e.tile != nullptr;
            // Solid cells (collision ID 0 or more) belong in the layer's
            // collision grid once the grid mask kind exists; until then `grid`
            // stays null and the solid cells are those whose tile has a
            // collision ID of 0 or more.
        }
        if (placed) layer.noTiles = false;
    }

    // Ready for the next layer: every tile is new to it again.
    void nextLayer()
    {
        for (Entry* e : touched_) e->pending = true;
        touched_.clear();
    }

private:
    struct Entry {
        Tile* tile = nullptr;
        int variants = 0;  // autotile variants; 0 for a plain tile
        int fallback = 0;  // variant for an index out of range
        bool pending = false; // first use in this layer still to be settled
        bool animated = false;
        const std::shared_ptr<Tile>* owner = nullptr;
    };

    // The entry of a record's tile; the empty entry when it names none. The
    // tileset of the last record is kept, so records of one tileset cost no
    // resource lookup.
    Entry& entryOf(int tilesetID, int tileID)
    {
        if (tilesetID == -1 || tileID < 0) return none_;
        if (tilesetID != lastID_) {
            lastID_ = tilesetID;
            std::shared_ptr<Resource> r = Data::get()->getResource(tilesetID);
            Tileset* tileset = dynamic_cast<Tileset*>(r.get());
            entries_ = tileset ? &entriesOf(*tileset) : nullptr;
        }
        if (!entries_ || size_t(tileID) >= entries_->size()) return none_;
        return (*entries_)[size_t(tileID)];
    }

    std::vector<Entry>& entriesOf(Tileset& tileset)
    {
        auto [it, added] = byTileset_.try_emplace(&tileset);
        if (!added) return it->second;
        std::vector<Entry>& list = it->second;
        list.resize(tileset.tiles.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const std::shared_ptr<Tile>& t = tileset.tiles[i];
            if (!t) continue;
            Entry& e = list[i];
            e.tile = t.get();
            e.owner = &t;
            e.variants = int(t->autotiles.size());
            int fallback = t->autotileFormat ? t->autotileFormat->defaultAnimationIndex : 0;
            e.fallback = fallback >= 0 && fallback < e.variants ? fallback : 0;
            e.animated = t->isAnimated();
            e.pending = true;
        }
        return list;
    }

    // The first use of a tile in a layer: the layer keeps its tileset, and an
    // animated tile joins the scene's animated tiles once.
    void settle(Entry& e, TileLayer& layer)
    {
        e.pending = false;
        touched_.push_back(&e);
        layer.retain(*e.tile);
        if (e.animated && listed_.insert(e.tile).second) scene_.animatedTiles.push_back(*e.owner);
    }

    Scene& scene_;
    std::unordered_set<const Tile*> listed_; // in the scene's animated tiles
    std::unordered_map<const Tileset*, std::vector<Entry>> byTileset_;
    std::vector<Entry*> touched_;          // entries settled in this layer
    Entry none_;
    int lastID_ = -1;
    std::vector<Entry>* entries_ = nullptr;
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
    RecordReader records(scene);
    for (int i = 0; i < count; ++i) {
        const int64_t length = int32At(data + 4 * i);
        const uint8_t* block = data + at;
        auto layer = std::make_shared<TileLayer>(int32At(block), int32At(block + 4), &scene, cols, rows);
        records.read(*layer, block + 8, (length - 8) / 8);
        records.nextLayer();
        table.set(layer->layerID, layer);
        at += length;
    }
    return table;
}

} // namespace brisane
