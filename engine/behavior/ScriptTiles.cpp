// The scripting interface: tiles of the scene's tile layers (placing and
// removing them keeps their collision in step: a physics actor per solid
// tile, or a cell of the simple-collision grid without physics), the tile a
// collision touched, and the scene's backgrounds.

#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <limits>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/CollisionPoint.h"
#include "engine/models/ColorBackground.h"
#include "engine/models/GameModel.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/ImageBackground.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "engine/models/scene/Tileset.h"
#include "engine/utils/Utils.h"
#include "framework/display/Shape.h"
#include "framework/display/BitmapData.h"

namespace brisane {

namespace {

// Reads and changes the scene's tiles and backgrounds for scripts. A layer is found by a selector
// and a value, then cast to the kind the call needs; a missing layer or one of the wrong kind
// mostly makes the call do nothing or return a default. Placing a solid tile also creates its
// collision, either a grid cell or an invisible actor, and removing the tile undoes it. These
// actors are kept in the engine's dynamicTiles under a key made from the cell's pixel corner and
// the layer's ID, which placing, removing and creating must all build alike.
std::shared_ptr<RegularLayer> layerOf(int selector, const std::string& value)
{
    return Script::engine ? Script::engine->getLayer(selector, value) : nullptr;
}

// A layer of another kind gives null, exactly like a layer that is not found, so callers need one
// check for both.
std::shared_ptr<Layer> tileLayerOf(int selector, const std::string& value)
{
    return std::dynamic_pointer_cast<Layer>(layerOf(selector, value));
}

std::shared_ptr<BackgroundLayer> backgroundLayerOf(int selector, const std::string& value)
{
    return std::dynamic_pointer_cast<BackgroundLayer>(layerOf(selector, value));
}

// For code that cannot work without a scene: it throws instead of returning a default, so the
// reference is valid.
Scene& scene()
{
    Engine& e = Script::theEngine();
    if (!e.scene) fw::throwNullObject();
    return *e.scene;
}

// The decimal form of a number as the language writes it: whole numbers
// without a point.
std::string numberText(double v)
{
    // The finite check comes first because converting infinity or NaN to an integer is undefined.
    // Below 1e15 whole doubles are exact and fit int64_t, so 64.0 gives "64"; all other values
    // take the language's own form.
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15) return std::to_string(int64_t(v));
    return fw::Dynamic(v).toString();
}

// The coordinates are the pixels of the cell's top left corner, not its column and row: x 64, y 32
// on layer 3 gives "ID-64-32-3".
std::string dynamicTileKey(double x, double y, int layerID)
{
    return "ID-" + numberText(x) + "-" + numberText(y) + "-" + std::to_string(layerID);
}

// A collision ID of -1 marks a tile that does not collide; a missing tile is not solid either.
bool solid(const Tile* t) { return t && t->collisionID != -1; }

} // namespace

// ---- tiles ----------------------------------------------------------------------------------

std::shared_ptr<TileLayer> Script::getTileLayerAt(int selector, const std::string& value)
{
    auto layer = tileLayerOf(selector, value);
    return layer ? layer->tiles : nullptr;
}

// Resources of all kinds share this map, so a name that belongs to something other than a tileset
// also gives -1.
int Script::getTilesetIDByName(const std::string& name)
{
    const auto& map = Data::get()->resourceMap;
    auto it = map.find(name);
    auto tileset = it == map.end() ? nullptr : std::dynamic_pointer_cast<Tileset>(it->second);
    return tileset ? tileset->ID : -1;
}

// The base of the lookups below. Row comes before column, and both may be fractional, since
// scripts pass plain numbers. A missing layer gives null, like an empty cell.
std::shared_ptr<Tile> Script::getTileAt(double row, double col, int selector, const std::string& value)
{
    auto tiles = getTileLayerAt(selector, value);
    return tiles ? tiles->getTileAt(fw::truncateToInt(row), fw::truncateToInt(col)) : nullptr;
}

bool Script::tileExistsAt(double row, double col, int selector, const std::string& value)
{
    return getTileAt(row, col, selector, value) != nullptr;
}

int Script::getTileIDAt(double row, double col, int selector, const std::string& value)
{
    auto t = getTileAt(row, col, selector, value);
    return t ? t->tileID : -1;
}

// -1 stands for an empty cell as well as for a tile without collision, so use tileExistsAt to tell
// them apart.
int Script::getTileColIDAt(double row, double col, int selector, const std::string& value)
{
    auto t = getTileAt(row, col, selector, value);
    return t ? t->collisionID : -1;
}

// An empty text can mean no tile or a tile without data.
std::string Script::getTileDataAt(double row, double col, int selector, const std::string& value)
{
    auto t = getTileAt(row, col, selector, value);
    return t ? t->metadata : std::string();
}

int Script::getTilesetIDAt(double row, double col, int selector, const std::string& value)
{
    auto t = getTileAt(row, col, selector, value);
    return t && t->parent ? t->parent->ID : -1;
}

bool Script::tileCollisionAt(double row, double col, int selector, const std::string& value)
{
    // Selector 0 with a negative number asks about all interactive layers at once, so "-1"
    // searches every one. Text that is not a number is read as 0 and falls through to the
    // single-layer lookup.
    if (selector == 0 && std::strtol(value.c_str(), nullptr, 10) < 0) {
        for (const auto& l : theEngine().interactiveLayers) {
            auto layer = std::dynamic_pointer_cast<Layer>(l);
            if (layer && layer->tiles && solid(layer->tiles->getTileAt(fw::truncateToInt(row), fw::truncateToInt(col)).get()))
                return true;
        }
        return false;
    }
    return solid(getTileAt(row, col, selector, value).get());
}

int Script::getTilePosition(const fw::Dynamic& axis, double value)
{
    Scene& s = scene();
    // Only the number 0 selects columns; any other axis value, even one that is not a number,
    // selects rows.
    const bool column = axis.isNumber() && axis.toFloat() == 0;
    const int size = column ? s.tileWidth : s.tileHeight;
    if (size <= 0) return 0;
    // Rounding down before the cut to an integer keeps negative positions right: with 32-pixel
    // tiles, 70 gives 2, while -5 gives -1 and not 0.
    return fw::truncateToInt(std::floor(value / size));
}

void Script::setTileAt(double rowValue, double colValue, int selector, const std::string& value, int tilesetID,
                       int frame)
{
    auto layer = tileLayerOf(selector, value);
    if (!layer || !layer->tiles) return;
    Engine& e = theEngine();
    const int row = fw::truncateToInt(rowValue), col = fw::truncateToInt(colValue);
    auto tileset = std::dynamic_pointer_cast<Tileset>(Data::get()->getResource(tilesetID));
    std::shared_ptr<Tile> tile;
    // With an unknown tileset or a frame outside its tiles, `tile` stays null and the cell is set
    // to null.
    if (tileset && frame >= 0 && size_t(frame) < tileset->tiles.size()) tile = tileset->tiles[size_t(frame)];
    layer->tiles->setTileAt(row, col, tile);
    if (tile) {
        // Only tiles with pixels and more than one frame duration are animated. One tile object
        // can stand in many cells, so it is looked up first and listed just once.
        if (tile->pixels && tile->durations.size() > 1 &&
            std::find(e.animatedTiles.begin(), e.animatedTiles.end(), tile) == e.animatedTiles.end())
            e.animatedTiles.push_back(tile);
        // Cells outside the layer get no collision.
        if (tile->collisionID != -1 && layer->tiles->inside(row, col)) {
            Scene& s = scene();
            if (Engine::NO_PHYSICS) {
                // The grid takes column before row, the reverse of the tile layer's order.
                if (layer->tiles->grid) layer->tiles->grid->setTile(col, row, true);
            } else {
                // The map's shape serves every tile with this collision ID, so a copy is scaled
                // below; scaling the original would add up with each tile placed.
                const auto& shapes = GameModel::get()->shapes;
                auto found = shapes.find(tile->collisionID);
                if (found != shapes.end() && found->second) {
                    // Tile shapes are authored for 32 x 32 tiles.
                    auto polygon = std::make_shared<b2PolygonShape>(*found->second);
                    // For tiles of 48 x 16 pixels the factors are 1.5 and 0.5; for 32 x 32 both
                    // are 1.
                    const float sx = float(s.tileWidth / 32.0), sy = float(s.tileHeight / 32.0);
                    for (int i = 0; i < polygon->m_count; ++i) {
                        polygon->m_vertices[i].x *= sx;
                        polygon->m_vertices[i].y *= sy;
                    }
                    // Set computes the normals and centroid afresh; changing the vertices alone
                    // would leave those of the unscaled shape.
                    polygon->Set(polygon->m_vertices, polygon->m_count);
                    // The cell's top left corner in pixels: column 3, row 2 with 32-pixel tiles
                    // gives x 96, y 64.
                    const double x = double(col) * s.tileWidth, y = double(row) * s.tileHeight;
                    // A cell that already has its solid tile keeps the one actor.
                    auto old = e.dynamicTiles.find(dynamicTileKey(x, y, layer->ID));
                    // The old actor must go before the new one is made, because createDynamicTile
                    // overwrites the map entry and would leave the old one in the scene with no
                    // key leading to it.
                    if (old != e.dynamicTiles.end()) {
                        if (old->second) e.removeActor(old->second);
                        e.dynamicTiles.erase(old);
                    }
                    // The position is passed in physical units but the size in pixels.
                    createDynamicTile(polygon, Engine::toPhysicalUnits(x), Engine::toPhysicalUnits(y), layer->ID,
                                      s.tileWidth, s.tileHeight);
                }
            }
        }
    }
    e.tileUpdated = true;
}

void Script::removeTileAt(double rowValue, double colValue, int selector, const std::string& value)
{
    auto layer = tileLayerOf(selector, value);
    if (!layer || !layer->tiles) return;
    Engine& e = theEngine();
    const int row = fw::truncateToInt(rowValue), col = fw::truncateToInt(colValue);
    // The old tile is read before the cell is cleared, as its collision ID decides whether there
    // is any collision to undo.
    auto tile = layer->tiles->getTileAt(row, col);
    if (!tile) return;
    if (tile->collisionID != -1) {
        if (!Engine::NO_PHYSICS) {
            Scene& s = scene();
            // The key must be built just as in setTileAt, from the pixel corner and the layer's
            // ID.
            auto it = e.dynamicTiles.find(
                dynamicTileKey(double(col) * s.tileWidth, double(row) * s.tileHeight, layer->ID));
            if (it != e.dynamicTiles.end()) {
                // This copy keeps the actor alive after its map entry is erased, until removeActor
                // has run.
                std::shared_ptr<Actor> actor = it->second;
                e.dynamicTiles.erase(it);
                if (actor) e.removeActor(actor);
            }
        } else if (layer->tiles->grid) {
            layer->tiles->grid->clearTile(col, row);
        }
    }
    layer->tiles->setTileAt(row, col, nullptr);
    e.tileUpdated = true;
}

// Expects the position in physical units and the size in pixels. The new actor is registered in
// dynamicTiles here, so callers need not do it themselves.
std::shared_ptr<Actor> Script::createDynamicTile(const std::shared_ptr<b2PolygonShape>& shape, double x, double y,
                                                 int layerID, double width, double height)
{
    Engine& e = theEngine();
    if (!shape) fw::throwNullObject();
    Actor::Args a;
    a.engine = &e;
    // All dynamic tiles carry this same ID, so an actor is found again by its key in dynamicTiles
    // and not by its ID.
    a.ID = Utils::INTEGER_MAX;
    a.groupID = GameModel::TERRAIN_ID;
    a.x = x;
    a.y = y;
    a.layerID = layerID;
    a.width = width;
    a.height = height;
    a.behaviorValues = fw::newStringMap();
    a.isStationary = true;
    a.shape = Actor::PhysicsShape(shape);
    a.typeID = -1;
    auto actor = Actor::create(a);
    actor->name = "Terrain";
    // The tile layer shows the picture; this actor is there for collision only.
    actor->visible = false;
    e.moveActorToLayer(actor, layerID);
    // The position is converted back to pixels for the key. The result has to match the caller's
    // pixel values, or later lookups miss this entry.
    e.dynamicTiles[dynamicTileKey(Engine::toPixelUnits(x), Engine::toPixelUnits(y), layerID)] = actor;
    return actor;
}

std::shared_ptr<Tile> Script::getTileForCollision(const std::shared_ptr<Collision>& event,
                                                  const std::shared_ptr<CollisionPoint>& point)
{
    if (!event || !point) fw::throwNullObject();
    // A collision between two ordinary actors has no tile to find.
    if (!event->thisCollidedWithTile && !event->otherCollidedWithTile) return nullptr;
    // Halves go up, for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    auto round = [](double v) { return std::floor(v + 0.5); };
    double nx = round(Engine::toPixelUnits(point->normalX)), ny = round(Engine::toPixelUnits(point->normalY));
    const double px = round(Engine::toPixelUnits(point->x)), py = round(Engine::toPixelUnits(point->y));
    // Turned round when the tile is the other party, so that below a negative component means the
    // tile lies to the left or above.
    if (event->thisCollidedWithTile) {
        nx = -nx;
        ny = -ny;
    }
    Scene& s = scene();
    // A point exactly on a cell border belongs to the cell on its right or below. When the tile
    // lies on the other side, one pixel back picks the right cell: with 32-pixel tiles, x 64 and a
    // negative normal become 63, which is column 1 instead of 2.
    const double x = nx < 0 && s.tileWidth != 0 && std::fmod(px, s.tileWidth) == 0 ? px - 1 : px;
    const double y = ny < 0 && s.tileHeight != 0 && std::fmod(py, s.tileHeight) == 0 ? py - 1 : py;
    const int col = getTilePosition(0, x), row = getTilePosition(1, y);
    for (const auto& l : theEngine().interactiveLayers) {
        auto layer = std::dynamic_pointer_cast<Layer>(l);
        if (!layer || !layer->tiles) continue;
        auto tile = layer->tiles->getTileAt(row, col);
        // The first interactive layer with a solid tile in that cell wins; tiles without collision
        // are passed over.
        if (solid(tile.get())) return tile;
    }
    return nullptr;
}

std::string Script::getTileDataForCollision(const std::shared_ptr<Collision>& event,
                                            const std::shared_ptr<CollisionPoint>& point)
{
    auto tile = getTileForCollision(event, point);
    return tile ? tile->metadata : std::string();
}

// ---- backgrounds ----------------------------------------------------------------------------

void Script::setColorBackground(int color, const fw::Dynamic& color2)
{
    Engine& e = theEngine();
    // The old colour is wiped before anything else, so a transparent colour simply leaves the
    // layer empty.
    if (e.colorLayer) e.colorLayer->graphics.clear();
    if (color == ColorBackground::TRANSPARENT) return;
    // A missing or transparent second colour gives a plain background; otherwise the two form a
    // gradient.
    if (color2.isNull() || color2.toInt() == ColorBackground::TRANSPARENT)
        e.setColorBackground(std::make_shared<ColorBackground>(color));
    else
        e.setColorBackground(std::make_shared<GradientBackground>(color, color2.toInt()));
}

namespace {
// A new background layer of the resource (-1: none) at the order, filled by
// `fill`, put into the scene.
void insertBackground(Engine& e, int resourceID, const std::string& layerName, int order,
                      const std::function<void(BackgroundLayer&)>& fill)
{
    auto layer = std::make_shared<BackgroundLayer>(e.getNextLayerID(), layerName, order, 0, 0, 1,
                                                   fw::BlendMode::NORMAL, resourceID, false);
    // The layer is filled before it is inserted, so the scene does not receive an empty one.
    fill(*layer);
    e.insertLayer(layer, order);
}
} // namespace

// An unknown name throws here, whereas changeBackground ignores it.
void Script::addBackground(const std::string& backgroundName, const std::string& layerName, int order)
{
    Engine& e = theEngine();
    const auto& map = Data::get()->resourceMap;
    auto it = map.find(backgroundName);
    if (it == map.end() || !it->second)
        throw fw::ScriptError("addBackground: no background named \"" + backgroundName + "\"");
    insertBackground(e, it->second->ID, layerName, order, [](BackgroundLayer& layer) { layer.load(); });
}

void Script::addBackgroundFromImage(const std::shared_ptr<fw::BitmapData>& img, bool tiled,
                                    const std::string& layerName, int order)
{
    Engine& e = theEngine();
    // The image has no resource behind it, hence -1. Capturing by reference is fine because `fill`
    // runs before this call returns.
    insertBackground(e, -1, layerName, order, [&](BackgroundLayer& layer) { layer.loadFromImg(img, tiled); });
}

void Script::changeBackground(const std::string& backgroundName, int selector, const std::string& value)
{
    std::shared_ptr<ImageBackground> found;
    // The loop runs to the end, so the last background with that name is the one used.
    for (const auto& bg : Data::get()->getResourcesOfType<ImageBackground>())
        if (bg && bg->name == backgroundName) found = bg;
    if (!found) return;
    if (auto layer = backgroundLayerOf(selector, value)) layer->reload(found->ID);
}

void Script::changeBackgroundImage(int selector, const std::string& value, const std::shared_ptr<fw::BitmapData>& img)
{
    // A null image leaves the current picture in place.
    if (!img) return;
    if (auto layer = backgroundLayerOf(selector, value)) layer->setImage(img);
}

void Script::removeBackground(int selector, const std::string& value)
{
    if (auto layer = backgroundLayerOf(selector, value)) theEngine().removeLayer(layer);
}

void Script::setScrollSpeedForBackground(int selector, const std::string& value, double xSpeed, double ySpeed)
{
    // Only the exact text "-1" addresses all background layers here, whereas tileCollisionAt takes
    // any negative number.
    if (selector == 0 && value == "-1") {
        // A copy: a layer's operation may change the list.
        const auto layers = theEngine().backgroundLayers;
        for (const auto& layer : layers)
            if (auto bg = std::dynamic_pointer_cast<BackgroundLayer>(layer)) bg->setScrollSpeed(xSpeed, ySpeed);
        return;
    }
    if (auto layer = backgroundLayerOf(selector, value)) layer->setScrollSpeed(xSpeed, ySpeed);
}

void Script::setScrollFactorForLayer(int selector, const std::string& value, double xFactor, double yFactor)
{
    auto layer = layerOf(selector, value);
    if (!layer) return;
    // A background layer takes the factors through its own setter, while a tile layer has its
    // fields written directly. Any other kind is left unchanged.
    if (auto bg = std::dynamic_pointer_cast<BackgroundLayer>(layer)) {
        bg->setScrollFactor(xFactor, yFactor);
    } else if (std::dynamic_pointer_cast<Layer>(layer)) {
        layer->scrollFactorX = xFactor;
        layer->scrollFactorY = yFactor;
    }
}

// ---- by-name table ---------------------------------------------------------------------------

void Script::declareTiles(Builder& b)
{
    // createDynamicTile is not in this list: it is a helper for setTileAt, which prepares the
    // shape and clears the old entry first.
    b.staticMethod("getTileLayerAt", &Script::getTileLayerAt)
        .staticMethod("getTilesetIDByName", &Script::getTilesetIDByName)
        .staticMethod("getTileAt", &Script::getTileAt)
        .staticMethod("tileExistsAt", &Script::tileExistsAt)
        .staticMethod("getTileIDAt", &Script::getTileIDAt)
        .staticMethod("getTileColIDAt", &Script::getTileColIDAt)
        .staticMethod("getTileDataAt", &Script::getTileDataAt)
        .staticMethod("getTilesetIDAt", &Script::getTilesetIDAt)
        .staticMethod("tileCollisionAt", &Script::tileCollisionAt)
        .staticMethod("getTilePosition", &Script::getTilePosition)
        .staticMethod("setTileAt", &Script::setTileAt)
        .staticMethod("removeTileAt", &Script::removeTileAt)
        .staticMethod("getTileForCollision", &Script::getTileForCollision)
        .staticMethod("getTileDataForCollision", &Script::getTileDataForCollision)
        .staticMethod("setColorBackground", &Script::setColorBackground)
        .staticMethod("addBackground", &Script::addBackground)
        .staticMethod("addBackgroundFromImage", &Script::addBackgroundFromImage)
        .staticMethod("changeBackground", &Script::changeBackground)
        .staticMethod("changeBackgroundImage", &Script::changeBackgroundImage)
        .staticMethod("removeBackground", &Script::removeBackground)
        .staticMethod("setScrollSpeedForBackground", &Script::setScrollSpeedForBackground)
        .staticMethod("setScrollFactorForLayer", &Script::setScrollFactorForLayer);
}

} // namespace brisane
