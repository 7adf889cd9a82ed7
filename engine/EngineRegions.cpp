// Engine: regions, terrain regions and the scene's terrain.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/io/DataFileError.h"
#include "engine/io/SceneReader.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/utils/Utils.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

// Builds the terrain of a scene and creates, registers and removes its regions and terrain
// regions. The box and circle methods turn pixel values into physics units, make a shape and let
// placeTopLeft move the result to its corner position. Regions and terrain regions live in
// separate tables keyed by ID, each with its own numbering. Without physics, regions are made from
// plain rectangles and loading skips terrain and terrain regions.
std::shared_ptr<b2Shape> boxShape(double w, double h)
{
    auto box = std::make_shared<b2PolygonShape>();
    // Box2D takes half sizes and centres the box on the body's origin: a box 4 wide reaches from
    // -2 to 2.
    box->SetAsBox(float(w * 0.5), float(h * 0.5));
    return box;
}

std::shared_ptr<b2Shape> circleShape(double r)
{
    auto circle = std::make_shared<b2CircleShape>();
    circle->m_radius = float(r);
    return circle;
}

// Moves a region or terrain region so that its top-left corner lies at
// (x, y) physics units.
template <class R> void placeTopLeft(R& r, double x, double y)
{
    // The position set is that of the centre. With a scale of 10, x = 5 and a width of 40 give 5 *
    // 10 + 20 = 70, the middle of a region from 50 to 90.
    r.setX(x * Engine::physicsScale + r.regionWidth * 0.5);
    r.setY(y * Engine::physicsScale + r.regionHeight * 0.5);
}

// The fixtures of an outline's terrain actor. The outline's edges are
// one-sided (Box2D collides with one side of such an edge only) and face
// out; each gets a twin that faces in, its neighbours taken the other way
// round, so that the outline holds a body on either side and one sliding
// along either side passes the joints between edges without catching.
Wireframe::Shapes bothSides(const Wireframe::Shapes& edges)
{
    // The twins go into a copy, so the loop over `edges` never meets one. Null entries and other
    // kinds of shape are kept but get no twin.
    Wireframe::Shapes out = edges;
    for (const auto& shape : edges) {
        if (!shape || shape->GetType() != b2Shape::e_edge) continue;
        const auto& edge = static_cast<const b2EdgeShape&>(*shape);
        if (!edge.m_oneSided) continue; // two-sided already
        auto twin = std::make_shared<b2EdgeShape>();
        // Swapping the ends turns the normal round: an edge from (0, 0) to (1, 0) faces (0, -1),
        // and its twin from (1, 0) to (0, 0) faces (0, 1).
        twin->SetOneSided(edge.m_vertex3, edge.m_vertex2, edge.m_vertex1, edge.m_vertex0);
        out.push_back(twin);
    }
    return out;
}

// A region or terrain region of the scene that cannot be made is a fault of
// the scene's file: its error names the file, the scene and the entry.
template <class Make> auto fromScene(const Scene& scene, const char* kind, int ID, const std::string& name, Make make)
{
    // Only script errors are given the scene's details; other exceptions pass through unchanged.
    try {
        return make();
    } catch (const fw::ScriptError& e) {
        throw DataFileError(SceneReader::descriptionFile(scene.ID), SceneReader::describe(scene) + ": " + kind + " " +
                                                                        std::to_string(ID) + " (\"" + name + "\"): " +
                                                                        e.what());
    }
}

} // namespace

// ---- scene loading ------------------------------------------------------------------

void Engine::loadTerrain()
{
    // Runs before the physics test because layers are needed in both modes, and before the loop
    // because getTopLayer reads what it sets up.
    initLayers();
    if (NO_PHYSICS || !scene) return;
    for (const auto& wf : scene->wireframes) {
        if (!wf) continue;
        Actor::Args a;
        a.engine = this;
        // Every terrain actor gets this same ID, so the ID cannot tell one outline from another.
        a.ID = Utils::INTEGER_MAX;
        a.groupID = GameModel::TERRAIN_ID;
        a.x = wf->x;
        a.y = wf->y;
        a.layerID = getTopLayer();
        // The cast drops the fraction, so a width of 120.7 becomes 120.
        a.width = double(int32_t(wf->width));
        a.height = double(int32_t(wf->height));
        a.behaviorValues = fw::newStringMap();
        a.isStationary = true;
        a.shape = bothSides(wf->shape);
        auto actor = Actor::create(a);
        actor->name = "Terrain";
        actor->typeID = -1;
        actor->visible = false;
        if (auto group = getGroup(GameModel::TERRAIN_ID)) group->addChild(actor);
    }
}

void Engine::loadRegions()
{
    regions.clear();
    if (!scene) return;
    for (const auto& [key, def] : scene->regions) {
        if (!def) continue;
        // `d = def` makes a named copy because a C++17 lambda cannot capture a structured binding
        // such as `def`.
        auto region = fromScene(*scene, "region", def->ID, def->name,
                                [&, d = def] { return Region::create(this, d->x, d->y, d->shapes, d->simpleBounds); });
        region->name = def->name;
        // The scene's positions are already in physics units, so they are passed on without
        // conversion.
        if (!NO_PHYSICS) placeTopLeft(*region, def->x, def->y);
        // Must be set before addRegion, which files the region under its ID and would give an
        // unset one a new number.
        region->ID = def->ID;
        addRegion(region);
    }
}

void Engine::loadTerrainRegions()
{
    terrainRegions.clear();
    if (NO_PHYSICS || !scene) return;
    for (const auto& [key, def] : scene->terrainRegions) {
        if (!def) continue;
        auto terrain = fromScene(*scene, "terrain region", def->ID, def->name, [&, d = def] {
            return Terrain::create(this, d->x, d->y, d->shapes, d->groupID, d->fillColor);
        });
        terrain->name = def->name;
        placeTopLeft(*terrain, def->x, def->y);
        terrain->ID = def->ID;
        addTerrainRegion(terrain);
    }
}

void Engine::updateRegions(double elapsed)
{
    if (regions.empty()) return;
    regions.forEach([&](int, std::shared_ptr<Region>& region) {
        if (region) region->innerUpdate(elapsed, true);
    });
}

void Engine::releaseRegions()
{
    // The destroyed objects stay in both tables until the next scene load clears them.
    regions.forEach([](int, std::shared_ptr<Region>& region) {
        if (region) region->destroy();
    });
    for (auto& [key, terrain] : terrainRegions)
        if (terrain) terrain->destroy();
}

// ---- regions ----------------------------------------------------------------------------

std::shared_ptr<Region> Engine::createRegion(double x, double y, const std::shared_ptr<b2Shape>& shape, bool offset)
{
    auto region = Region::create(this, x, y, {shape});
    // `x` and `y` are in physics units here. Without `offset` the region stays where
    // Region::create put it.
    if (offset) placeTopLeft(*region, x, y);
    addRegion(region);
    return region;
}

std::shared_ptr<Region> Engine::createBoxRegion(double x, double y, double w, double h)
{
    x = toPhysicalUnits(x);
    y = toPhysicalUnits(y);
    if (NO_PHYSICS) {
        auto region = Region::create(this, x, y, {}, fw::Rect{0, 0, w, h});
        addRegion(region);
        return region;
    }
    return createRegion(x, y, boxShape(toPhysicalUnits(w), toPhysicalUnits(h)), true);
}

std::shared_ptr<Region> Engine::createCircularRegion(double x, double y, double r)
{
    x = toPhysicalUnits(x);
    y = toPhysicalUnits(y);
    if (NO_PHYSICS) {
        // Without physics a circle is only its bounding square: a radius of 16 gives 32 by 32.
        auto region = Region::create(this, x, y, {}, fw::Rect{0, 0, 2 * r, 2 * r});
        addRegion(region);
        return region;
    }
    return createRegion(x, y, circleShape(toPhysicalUnits(r)), true);
}

void Engine::addRegion(const std::shared_ptr<Region>& region)
{
    if (!region) return;
    if (region->ID == Region::UNSET_ID) region->ID = nextRegionID();
    regions.set(region->ID, region);
    // Without physics the region is also a child of the region group, so removeRegion has to take
    // it out of both places.
    if (NO_PHYSICS)
        if (auto group = getGroup(GameModel::REGION_ID)) group->addChild(region);
}

void Engine::removeRegion(int ID)
{
    // This pointer keeps the region alive after it leaves the table, for the calls that follow.
    auto region = getRegion(ID);
    if (!region) return;
    regions.remove(region->ID);
    region->destroy();
    if (NO_PHYSICS)
        if (auto group = getGroup(GameModel::REGION_ID)) group->removeChild(region.get());
}

std::shared_ptr<Region> Engine::getRegion(int ID) { return regions.get(ID); }

// One above the highest ID, or 0 with no regions. A number can return: with 0, 1 and 2, removing 2
// makes 2 the next ID again.
int Engine::nextRegionID()
{
    int top = -1;
    regions.forEach([&](int, std::shared_ptr<Region>& r) {
        if (r) top = std::max(top, int(r->ID));
    });
    return top + 1;
}

bool Engine::isInRegion(fw::Ref<Actor> actor, const fw::Dynamic& region)
{
    std::shared_ptr<Region> found;
    // Accepts an ID or a Region object, and an object counts only while its ID is registered.
    // Anything else is traced and gives false.
    if (region.isNumber()) found = getRegion(region.toInt());
    else if (auto given = region.tryAs<Region>(); given && getRegion(given->getID())) found = given;
    if (found) return found->containsActor(actor);
    fw::trace(fw::Pos{"Engine", 3214}, "Region does not exist.");
    return false;
}

// ---- terrain regions ----------------------------------------------------------------------

std::shared_ptr<Terrain> Engine::createTerrainRegion(double x, double y, const std::shared_ptr<b2Shape>& shape,
                                                     bool offset, int groupID)
{
    auto terrain = Terrain::create(this, x, y, {shape}, groupID);
    if (offset) placeTopLeft(*terrain, x, y);
    addTerrainRegion(terrain);
    return terrain;
}

std::shared_ptr<Terrain> Engine::createBoxTerrainRegion(double x, double y, double w, double h, int groupID)
{
    return createTerrainRegion(toPhysicalUnits(x), toPhysicalUnits(y),
                               boxShape(toPhysicalUnits(w), toPhysicalUnits(h)), true, groupID);
}

// As with boxes, (x, y) is the top-left corner and not the circle's centre.
std::shared_ptr<Terrain> Engine::createCircularTerrainRegion(double x, double y, double r, int groupID)
{
    return createTerrainRegion(toPhysicalUnits(x), toPhysicalUnits(y), circleShape(toPhysicalUnits(r)), true,
                               groupID);
}

void Engine::addTerrainRegion(const std::shared_ptr<Terrain>& terrain)
{
    if (!terrain) return;
    if (terrain->ID == Terrain::UNSET_ID) terrain->ID = nextTerrainRegionID();
    // A terrain region that comes with an ID already in use replaces the table entry, and the
    // earlier one is not destroyed here.
    terrainRegions[terrain->ID] = terrain;
}

void Engine::removeTerrainRegion(int ID)
{
    auto terrain = getTerrainRegion(ID);
    if (!terrain) return;
    // Erasing by ID is enough, as the local pointer still holds the object for destroy().
    terrainRegions.erase(ID);
    terrain->destroy();
}

std::shared_ptr<Terrain> Engine::getTerrainRegion(int ID)
{
    auto it = terrainRegions.find(ID);
    return it == terrainRegions.end() ? nullptr : it->second;
}

int Engine::nextTerrainRegionID()
{
    int top = -1;
    for (const auto& [key, t] : terrainRegions)
        if (t) top = std::max(top, int(t->ID));
    return top + 1;
}

} // namespace brisane
