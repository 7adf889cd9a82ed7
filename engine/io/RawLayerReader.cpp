#include "engine/io/RawLayerReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/Data.h"
#include "engine/io/DataFileError.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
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


std::string sceneName(const Scene& scene) { return "scene " + std::to_string(scene.ID) + " (" + scene.name + ")"; }

// Fills fresh layers from their records, collecting the animated tiles met.
// What a record needs of its tile is prepared once per tile (`Entry`) and
// what its first six bytes come to once per layer (`Memo`), so a record
// costs a table probe and three stores per cell (palette place, variant index, solid
// bit).
class RecordReader {
public:
    explicit RecordReader(Scene& scene) : scene_(scene)
    {
        for (const auto& t : scene.animatedTiles) listed_.insert(t.get());
    }

    // Writes every cell of a layer made with its cells unfilled: those the
    // records reach, then the rest empty. What a record's first six bytes
    // (autotile index, tileset ID, tile ID) come to is remembered per layer,
    // so the common record costs one table probe, with no call and no branch
    // on its kind of tile; any other record (a run, or a tile not remembered
    // yet, which is then worked out and settled in the layer) leaves the loop
    // for one call.
    [[gnu::noinline]] void read(TileLayer& layer, const uint8_t* p, int64_t n)
    {
        const int64_t cells = int64_t(layer.numRows) * layer.numCols;
        if (cells == 0) return; // a scene narrower or lower than one tile: nothing to fill
        uint32_t* const places = layer.cells.data();
        int32_t* const indices = layer.autotileData.data();
        // One solid byte per cell, packed into the grid's rows at the end: a
        // store per cell, with no bit work between one record and the next.
        if (solid_.size() < size_t(cells)) solid_.resize(size_t(cells));
        uint8_t* const solid = solid_.data();
        int64_t cursor = 0;
        const Memo* const memo = memo_.data();
        const uint8_t* const end = p + 8 * n;
        while (p < end && cursor < cells) {
            // The common record, one cell of a tile already met in this layer,
            // kept in a loop of its own with no call, so that its values stay
            // in registers. It is matched as it lies in the file, run included,
            // and fills one cell: the loop stops where either runs out.
            const uint8_t* const stop = p + 8 * std::min<int64_t>((end - p) / 8, cells - cursor);
            // Four records at a time, each array written with one store for all four.
            for (; p + 24 < stop; p += 32) {
                const uint64_t w0 = wordAt(p), w1 = wordAt(p + 8), w2 = wordAt(p + 16), w3 = wordAt(p + 24);
                const Memo& m0 = memo[slotOf(w0)];
                const Memo& m1 = memo[slotOf(w1)];
                const Memo& m2 = memo[slotOf(w2)];
                const Memo& m3 = memo[slotOf(w3)];
                if ((m0.word ^ w0) | (m1.word ^ w1) | (m2.word ^ w2) | (m3.word ^ w3)) break;
                places[cursor] = m0.place;
                places[cursor + 1] = m1.place;
                places[cursor + 2] = m2.place;
                places[cursor + 3] = m3.place;
                indices[cursor] = m0.index;
                indices[cursor + 1] = m1.index;
                indices[cursor + 2] = m2.index;
                indices[cursor + 3] = m3.index;
                solid[cursor] = m0.solid;
                solid[cursor + 1] = m1.solid;
                solid[cursor + 2] = m2.solid;
                solid[cursor + 3] = m3.solid;
                cursor += 4;
            }
            for (; p < stop; p += 8) {
                const uint64_t w = wordAt(p);
                const Memo& m = memo[slotOf(w)];
                if (m.word != w) break;
                places[cursor] = m.place;
                indices[cursor] = m.index;
                solid[cursor] = m.solid;
                ++cursor;
            }
            if (p >= end || cursor >= cells) break;
            cursor = readOther(recordAt(p), layer, cursor, cells, solid);
            p += 8;
        }
        // Cells that no record reached stay empty.
        std::fill(places + cursor, places + cells, 0);
        std::fill(indices + cursor, indices + cells, 0);
        std::memset(solid + cursor, 0, size_t(cells - cursor));
        addSolidRows(*layer.grid, layer.numCols, layer.numRows, solid);
    }

    // Ready for the next layer: every tile is new to it again.
    void nextLayer()
    {
        for (Entry* e : touched_) e->pending = true;
        touched_.clear();
        // Only the slots written in this layer are cleared, not the whole table.
        for (uint32_t slot : written_) memo_[slot] = Memo{};
        written_.clear();
    }

private:
    // What one (autotile index, tileset ID, tile ID) comes to in a layer.
    struct alignas(32) Memo {
        // The file's eight bytes of a one-cell record naming it, as wordAt
        // reads them; none yet (a run of -1 never matches).
        uint64_t word = ~uint64_t(0);
        uint32_t place = 0; // in the layer's palette
        int32_t index = 0;
        uint8_t solid = 0;
    };
    static constexpr int MEMO_BITS = 10;
    static size_t slotOf(uint64_t word) { return size_t((word * 0x9E3779B97F4A7C15u) >> (64 - MEMO_BITS)); }

    // Any record but the common one: a run of cells, or a tile new to the
    // layer. Returns the cursor after it.
    [[gnu::noinline]] int64_t readOther(uint64_t w, TileLayer& layer, int64_t cursor, int64_t cells, uint8_t* solid)
    {
        const int run = int16_t(w);
        if (run <= 0) return cursor;
        const uint64_t key = w >> 16;
        const Memo& m = memo_[slotOf(singleCell(key))];
        if (m.word != singleCell(key)) remember(key, layer);
        // Stored without autotile updates: the file carries the indices.
        // Cells past the last one are dropped.
        const int64_t count = std::min<int64_t>(cells - cursor, run);
        // Runs of empty cells are the most common and the longest: zeros go
        // out as plain byte fills.
        if (m.place == 0) std::memset(layer.cells.data() + cursor, 0, size_t(count) * sizeof(uint32_t));
        else std::fill_n(layer.cells.data() + cursor, count, m.place);
        if (m.index == 0) std::memset(layer.autotileData.data() + cursor, 0, size_t(count) * sizeof(int32_t));
        else std::fill_n(layer.autotileData.data() + cursor, count, m.index);
        std::memset(solid + cursor, m.solid, size_t(count));
        return cursor + count;
    }

    // Works out what a record's first six bytes name: the tile (settled in
    // the layer at its first use there), the variant index and the solid flag.
    [[gnu::noinline]] void remember(uint64_t key, TileLayer& layer)
    {
        const int set = int16_t(key >> 16);
        if (set != tilesetID_ && set != -1) {
            const auto table = entriesOf(set);
            entries_ = table.first;
            count_ = table.second;
            tilesetID_ = set;
        }
        // Tileset -1 and negative tile IDs (past every table) name no tile.
        const uint32_t id = set == -1 ? count_ : std::min(uint32_t(int32_t(int16_t(key))), count_);
        Entry& e = entries_[id];
        if (e.pending) settle(e, layer);
        // -v - 1 for a negative index; out of a tile's variants, its default.
        const int raw = int16_t(key >> 32);
        const int32_t v = raw < 0 ? -(raw + 1) : raw;
        const size_t slot = slotOf(singleCell(key));
        Memo& m = memo_[slot];
        if (m.word == Memo{}.word) written_.push_back(uint32_t(slot));
        m.word = singleCell(key);
        m.place = e.place;
        m.index = uint32_t(v) < e.limit ? v : e.fallback;
        m.solid = e.solid;
    }

    struct Entry {
        Tile* tile = nullptr;
        uint32_t place = 0;   // in the layer being read, once settled (no tile: 0)
        uint32_t limit = 0;   // indices below it are kept: the variants of an autotile, any for a plain tile
        int32_t fallback = 0; // the index kept otherwise (and for no tile)
        bool solid = false;   // collision ID 0 or more
        bool pending = false; // first use in this layer still to be settled
        bool animated = false;
        const std::shared_ptr<Tile>* owner = nullptr;
    };

    // Hands the rows with solid cells to the grid (`solid`: a byte per cell,
    // 0 or 1, in cell order).
    static void addSolidRows(Grid& grid, int32_t cols, int32_t rows, const uint8_t* solid)
    {
        std::vector<uint64_t> row(grid.rowWords());
        grid.data.reserve(size_t(rows));
        for (int32_t r = 0; r < rows; ++r) {
            const uint8_t* cell = solid + int64_t(r) * cols;
            uint64_t any = 0;
            std::fill(row.begin(), row.end(), 0);
            int32_t c = 0;
            // Eight cells at a time: the multiply gathers the low bit of each
            // byte into the top byte, first cell lowest.
            for (; c + 8 <= cols; c += 8) {
                uint64_t b;
                std::memcpy(&b, cell + c, 8);
                if (!b) continue;
                if constexpr (std::endian::native == std::endian::big) b = __builtin_bswap64(b);
                const uint64_t packed = ((b & 0x0101010101010101u) * 0x0102040810204080u) >> 56;
                row[size_t(c) >> 6] |= packed << (c & 63);
                any = 1;
            }
            for (; c < cols; ++c)
                if (cell[c]) {
                    row[size_t(c) >> 6] |= uint64_t(1) << (c & 63);
                    any = 1;
                }
            if (any) grid.addSolidRow(r, row.data());
        }
    }

    // A record's eight bytes as one native word, undecoded.
    static uint64_t wordAt(const uint8_t* p)
    {
        uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    // What wordAt reads for a one-cell record of this autotile index, tileset
    // ID and tile ID (the record's first six bytes, big-endian).
    static uint64_t singleCell(uint64_t key)
    {
        const uint64_t w = key << 16 | 1;
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(w);
        return w;
    }

    static uint64_t recordAt(const uint8_t* p)
    {
        uint64_t w;
        std::memcpy(&w, p, 8);
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(w);
        return w;
    }

    // The entries of the tileset with this resource ID, indexed by tile ID;
    // none for an ID that names no tileset.
    [[gnu::noinline]] std::pair<Entry*, uint32_t> entriesOf(int tilesetID)
    {
        std::shared_ptr<Resource> r = Data::get()->getResource(tilesetID);
        auto* tileset = dynamic_cast<Tileset*>(r.get());
        if (!tileset) return {&none_, 0};
        auto [it, added] = byTileset_.try_emplace(tileset);
        std::vector<Entry>& list = it->second;
        if (added) {
            // One entry per tile ID, then the empty entry.
            list.resize(tileset->tiles.size() + 1);
            for (size_t i = 0; i + 1 < list.size(); ++i) {
                const std::shared_ptr<Tile>& t = tileset->tiles[i];
                if (!t) continue;
                Entry& e = list[i];
                e.tile = t.get();
                e.owner = &t;
                const int variants = int(t->autotiles.size());
                const int fallback = t->autotileFormat ? t->autotileFormat->defaultAnimationIndex : 0;
                e.limit = variants > 0 ? uint32_t(variants) : 0x10000;
                e.fallback = fallback >= 0 && fallback < variants ? fallback : 0;
                e.animated = t->isAnimated();
                e.solid = t->collisionID >= 0;
                e.pending = true;
            }
        }
        return {list.data(), uint32_t(list.size() - 1)};
    }

    // The first use of a tile in a layer: it takes a place in the layer's
    // palette, and an animated tile joins the scene's animated tiles once.
    [[gnu::noinline]] void settle(Entry& e, TileLayer& layer)
    {
        e.pending = false;
        layer.noTiles = false;
        touched_.push_back(&e);
        e.place = layer.placeOf(e.tile);
        if (e.animated && listed_.insert(e.tile).second) scene_.animatedTiles.push_back(*e.owner);
    }

    Scene& scene_;
    std::unordered_set<const Tile*> listed_; // in the scene's animated tiles
    std::unordered_map<const Tileset*, std::vector<Entry>> byTileset_;
    std::vector<Entry*> touched_;          // entries settled in this layer
    Entry none_;
    // Solid cells of the layer being read, a byte each, every one written
    // before it is read.
    std::vector<uint8_t, TileLayer::CellAllocator<uint8_t>> solid_;
    std::array<Memo, size_t(1) << MEMO_BITS> memo_;
    std::vector<uint32_t> written_; // the slots of memo_ written since the last layer
    // The tileset named last; its table ends with the empty entry, which a
    // tile ID past the table reads.
    int tilesetID_ = -1;
    Entry* entries_ = &none_;
    uint32_t count_ = 0;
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
    // A block holds (length - 8) / 8 records, none for a short length, and
    // the next block starts right after them, whatever the length says.
    auto recordsIn = [&](int i) { return std::max<int64_t>(0, (int64_t(int32At(data + 4 * i)) - 8) / 8); };
    // Security check, before anything is built: every block's header and
    // records lie inside the file.
    int64_t at = int64_t(count) * 4;
    for (int i = 0; i < count; ++i) {
        const int64_t length = int32At(data + 4 * i), n = recordsIn(i);
        if (at + 8 + 8 * n > size)
            throw DataFileError(file, "block " + std::to_string(i) + " (length " + std::to_string(length) + ", " +
                                          std::to_string(n) + " records) at byte " + std::to_string(at) +
                                          " runs past the end of the file (" + std::to_string(size) + " bytes)");
        at += 8 + 8 * n;
    }
    at = int64_t(count) * 4;
    RecordReader records(scene);
    for (int i = 0; i < count; ++i) {
        const int64_t n = recordsIn(i);
        const uint8_t* block = data + at;
        auto layer = std::make_shared<TileLayer>(int32At(block), int32At(block + 4), &scene, cols, rows, false);
        layer->grid = std::make_shared<Grid>(scene.sceneWidth, scene.sceneHeight, scene.tileWidth, scene.tileHeight);
        records.read(*layer, block + 8, n);
        records.nextLayer();
        table.set(layer->layerID, layer);
        at += 8 + 8 * n;
    }
    return table;
}

} // namespace brisane
