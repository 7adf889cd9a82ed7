/*
 * Stores a layer's grid of tiles and draws the part the camera can see. Cells hold small numbers
 * that index a palette of tile pointers, and a parallel array holds the variant index of each
 * autotile cell. setTileAt writes both and refreshes the autotiles around the change; draw reads
 * them back, picks a sheet and frame for each visible cell and groups the output by sheet.
 * mountGrid separately puts the layer's collision grid into the engine as a hidden actor.
 */
#include "engine/models/scene/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/scene/Autotile.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/Tileset.h"
#include "engine/utils/Utils.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// Static, so the entries are shared between layers and keyed by tileset and tile ID.
std::unordered_map<int64_t, fw::Rect> TileLayer::cacheSource;

// Each flag with its column and row offset; rows grow downward, so -1 is the row above.
const std::array<TileLayer::Neighbour, 8> TileLayer::autotileFlagPointMap = {{
    {Autotile::CORNER_TL, -1, -1},
    {Autotile::CORNER_TR, 1, -1},
    {Autotile::CORNER_BR, 1, 1},
    {Autotile::CORNER_BL, -1, 1},
    {Autotile::SIDE_L, -1, 0},
    {Autotile::SIDE_T, 0, -1},
    {Autotile::SIDE_R, 1, 0},
    {Autotile::SIDE_B, 0, 1},
}};

// Negative counts become 0, and the product is taken in size_t so that a large layer does not
// overflow an int.
TileLayer::TileLayer(int32_t layerID, int32_t zOrder, Scene* scene, int32_t numCols, int32_t numRows,
                     bool fillCells)
    : layerID(layerID), zOrder(zOrder), scene(scene), numRows(std::max(0, numRows)), numCols(std::max(0, numCols))
{
    const size_t count = size_t(this->numRows) * size_t(this->numCols);
    if (fillCells) {
        cells.assign(count, 0);
        autotileData.assign(count, 0);
    } else {
        cells.resize(count);
        autotileData.resize(count);
    }
}

void TileLayer::reset() { alpha = 1; }

// The palette holds raw pointers, so the layer keeps their owner alive: the tileset, or the tile
// itself if it has no parent. An owner not managed by a shared_ptr cannot be held and is passed
// over.
void TileLayer::retain(Tile& tile)
{
    fw::Object* owner = tile.parent ? static_cast<fw::Object*>(tile.parent) : &tile;
    for (const auto& o : owners_)
        if (o.get() == owner) return;
    if (auto held = owner->weak_from_this().lock()) owners_.push_back(std::move(held));
}

// Returns the tile's palette index, adding the tile on first use. 0 means no tile, so the
// palette's first entry must already be taken before a tile is added.
uint32_t TileLayer::placeOf(Tile* tile)
{
    if (!tile) return 0;
    auto [it, added] = places_.try_emplace(tile, uint32_t(palette.size()));
    if (added) {
        palette.push_back(tile);
        retain(*tile);
    }
    return it->second;
}

// A position outside the grid is ignored, and a null tile empties the cell.
void TileLayer::setTileAt(int row, int col, const std::shared_ptr<Tile>& tile, bool updateAutotiles)
{
    if (!inside(row, col)) return;
    if (tile) noTiles = false;
    const size_t i = size_t(row) * size_t(numCols) + size_t(col);
    // Read before the cell is overwritten, because removing an autotile also changes its
    // neighbours.
    const Tile* old = cellTile(i);
    // Swapping one ordinary tile for another changes nothing for nearby autotiles, which see a
    // different tile both before and after, so the refresh is skipped.
    if (updateAutotiles) updateAutotiles = (old && old->isAutotile()) || (tile && tile->isAutotile());
    cells[i] = placeOf(tile.get());
    // Variant 0 stands until the refresh below or, when the caller turned that off, until a later
    // updateAutotile.
    autotileData[i] = 0;
    if (updateAutotiles) updateAutotilesNear(row, col);
}

// shared_from_this joins the existing ownership, so the tile must already be owned by a
// shared_ptr.
std::shared_ptr<Tile> TileLayer::getTileAt(int row, int col) const
{
    Tile* t = tileAt(row, col);
    return t ? std::static_pointer_cast<Tile>(t->shared_from_this()) : nullptr;
}

// Covers the cell itself and its eight neighbours, the only cells whose flags depend on it.
void TileLayer::updateAutotilesNear(int row, int col)
{
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c)
            if (inside(r, c)) updateAutotile(r, c);
}

void TileLayer::updateAutotile(int row, int col)
{
    const Tile* t = tileAt(row, col);
    if (!t || !t->isAutotile() || !t->autotileFormat) return;
    int flags = 0;
    for (const Neighbour& n : autotileFlagPointMap) {
        const int r = row + n.row, c = col + n.col;
        // Tiles are compared by pointer. Positions beyond the grid set no flag, so an autotile
        // running up to the layer's edge gets no border there.
        if (inside(r, c) && tileAt(r, c) != t) flags |= n.flag;
    }
    // The table needs an entry for each combination the flags can form. If only the left neighbour
    // differs, the index is SIDE_L alone.
    autotileData[size_t(row) * size_t(numCols) + size_t(col)] = t->autotileFormat->animIndex[size_t(flags)];
}

// Names other than these three, including an empty one, add no blend flag.
int TileLayer::blendFlag() const
{
    if (blendName == "ADD") return fw::Tilesheet::TILE_BLEND_ADD;
    if (blendName == "MULTIPLY") return fw::Tilesheet::TILE_BLEND_MULTIPLY;
    if (blendName == "SCREEN") return fw::Tilesheet::TILE_BLEND_SCREEN;
    return 0;
}

// x and y only choose which cells are drawn; the tiles are placed relative to the layer, whose own
// position does the scrolling.
void TileLayer::draw(int x, int y)
{
    if (noTiles) return;
    graphics.clear();
    if (!scene || scene->tileWidth <= 0 || scene->tileHeight <= 0) return;
    const int tw = scene->tileWidth, th = scene->tileHeight;
    const double s = Engine::SCALE;
    // In 64 bits: a far camera offset must not overflow the window sums.
    const int64_t firstCol = int64_t(std::floor(std::fabs(double(x))) / s / tw);
    const int64_t firstRow = int64_t(std::floor(std::fabs(double(y))) / s / th);
    // The 2 extra columns cover a partly visible first tile and the remainder lost in the
    // division. With 32 pixel tiles, scale 2, x = 100 and a screen width of 650, firstCol is 1 and
    // endCol 1 + 20 + 2 = 23.
    const int64_t endCol = std::min<int64_t>(numCols, firstCol + Engine::screenWidth / tw + 2);
    const int64_t endRow = std::min<int64_t>(numRows, firstRow + Engine::screenHeight / th + 2);
    if (firstRow >= endRow) return;

    const bool smooth = Config::getBool("antialias");
    const int flags = blendFlag();
    // Consecutive tiles of one sheet go out in one draw call, in cell order.
    const fw::Tilesheet* batch = nullptr;
    std::vector<double> entries;
    // Sends the collected x, y, index triples to the current sheet and empties the list for the
    // next one.
    auto flush = [&] {
        if (batch && !entries.empty()) batch->drawTiles(graphics, entries, smooth, flags);
        entries.clear();
    };
    for (int64_t row = firstRow; row < endRow; ++row) {
        for (int64_t col = firstCol; col < endCol; ++col) {
            const size_t cell = size_t(row) * size_t(numCols) + size_t(col);
            Tile* t = cellTile(cell);
            if (!t) continue;
            Tileset* ts = t->parent;
            // Tile IDs have to stay below the multiplier, or tiles of two tilesets could share a
            // key.
            const int64_t key = int64_t(ts ? ts->ID : 0) * TILESET_CACHE_MULTIPLIER + t->tileID;
            auto cached = cacheSource.find(key);
            if (cached == cacheSource.end() || t->updateSource) {
                if (!t->pixels && !t->isAutotile()) {
                    cacheSource[key] = ts ? ts->getImageSourceForTile(t->tileID, tw, th) : fw::Rect{};
                } else {
                    cacheSource[key] = t->getSource(tw, th);
                    t->updateSource = false;
                }
            }
            // A variant shows the frame of its autotile, which the engine animates.
            const int frame = t->currFrame;
            // From here on t is the variant, so the key and frame had to be taken first.
            // isAutotile guarantees a variant, so t stays non-null.
            if (t->isAutotile()) t = t->variantFor(autotileData[cell]);
            pixels = t->pixels ? t->pixels : (ts ? ts->pixels : nullptr);
            // In scaled pixels: column 3 of 32 pixel tiles at scale 2 lies at x = 192.
            flashPoint = {double(col) * tw * s, double(row) * th * s};

            const fw::Tilesheet* sheet = nullptr;
            double index = frame;
            // A tile without a strip sheet uses the tileset's, where the index comes from sheetMap
            // instead of the animation frame; an ID not in the map takes index 0.
            if (!t->data) {
                if (!ts) continue;
                auto it = ts->sheetMap.find(t->tileID);
                index = it == ts->sheetMap.end() ? 0 : it->second;
                if (ts->data.size() == 3) ts->data = {flashPoint.x, flashPoint.y, index};
                sheet = ts->tilesheet.get();
            } else {
                sheet = t->data.get();
            }
            if (!sheet) continue;
            // Cells using sheets A, A, B, A make three draw calls; merging both A runs would
            // change the drawing order.
            if (sheet != batch) {
                flush();
                batch = sheet;
            }
            entries.insert(entries.end(), {flashPoint.x, flashPoint.y, index});
        }
    }
    // The loop flushes only when the sheet changes, so the last run is still waiting here.
    flush();
}

// Makes the grid the shape of a stationary, invisible actor in the terrain group. Each call with a
// grid creates another actor, so call it once per grid.
void TileLayer::mountGrid()
{
    if (!grid) return;
    Engine* engine = Engine::engine.get();
    Actor::Args a;
    a.engine = engine;
    a.ID = Utils::INTEGER_MAX;
    a.groupID = GameModel::TERRAIN_ID;
    // Without an engine the layer falls back to 0 and the actor joins no group.
    a.layerID = engine ? engine->getTopLayer() : 0;
    a.width = grid->_width;
    a.height = grid->_height;
    a.behaviorValues = fw::newStringMap();
    a.isStationary = true;
    // Shares ownership with the layer's grid, so both refer to the same cells.
    a.shape = std::shared_ptr<Mask>(grid);
    a.typeID = -1;
    a.autoScale = Engine::NO_PHYSICS;
    auto actor = Actor::create(a);
    actor->name = "Terrain";
    actor->typeID = -1;
    actor->visible = false;
    actor->setIgnoreGravity(true);
    if (engine)
        if (auto group = engine->getGroup(GameModel::TERRAIN_ID)) group->addChild(actor);
}

const fw::ClassInfo& TileLayer::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TileLayer>("com.brisane.models.scene.TileLayer", &fw::Sprite::staticClassInfo())
            .field("layerID", &TileLayer::layerID)
            .field("zOrder", &TileLayer::zOrder)
            .field("grid", &TileLayer::grid)
            .field("scene", &TileLayer::scene)
            .field("numRows", &TileLayer::numRows)
            .field("numCols", &TileLayer::numCols)
            .field("blendName", &TileLayer::blendName)
            .field("pixels", &TileLayer::pixels)
            .field("noTiles", &TileLayer::noTiles)
            .method("reset", &TileLayer::reset)
            .method("clearBitmap", &TileLayer::clearBitmap)
            .method("setPosition", &TileLayer::setPosition)
            .method("mountGrid", &TileLayer::mountGrid)
            .rawMethod(
                "setTileAt",
                [](TileLayer& l, std::span<const fw::Dynamic> a) {
                    // Missing trailing arguments read as an empty Dynamic; a fourth that is absent
                    // or null means true, so script calls refresh autotiles unless told not to.
                    auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                    l.setTileAt(arg(0).toInt(), arg(1).toInt(), arg(2).as<Tile>(),
                                a.size() > 3 && !a[3].isNull() ? a[3].toBool() : true);
                    return fw::Dynamic();
                },
                4)
            .method("getTileAt", &TileLayer::getTileAt)
            .method("updateAutotilesNear", &TileLayer::updateAutotilesNear)
            .method("updateAutotile", &TileLayer::updateAutotile)
            .method("draw", &TileLayer::draw)
            .staticConst("TILESET_CACHE_MULTIPLIER", TILESET_CACHE_MULTIPLIER)
            .build();
    return info;
}

} // namespace brisane
