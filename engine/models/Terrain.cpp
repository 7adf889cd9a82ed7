/*
 * Builds a terrain region as an actor with solid fixtures and lets it be moved and resized. create
 * checks the placement, constructs the actor, adds the fixtures and records the size twice, as
 * current and as original. Resizing goes through setRegionSize, which has Region::reshapeBody
 * replace the fixtures and then calls setLocation. Region sizes are kept in pixels, while the
 * shapes are in physics units.
 */
#include "engine/models/Terrain.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/models/Region.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// The check runs before anything is made, so a refused position or shape leaves nothing behind.
// construct has to come before the body is used. Without shapes the terrain is returned with no
// region size recorded here.
std::shared_ptr<Terrain> Terrain::create(Engine* engine, double x, double y, const Shapes& shapes, int32_t groupID,
                                         int32_t fillColor)
{
    // A static body has no mass: shapes without area are taken.
    if (!Engine::NO_PHYSICS) Region::checkPlacement("Terrain region", x, y, shapes, false);
    auto terrain = std::make_shared<Terrain>();
    const std::shared_ptr<b2Shape> first = shapes.empty() ? nullptr : shapes.front();

    Args a;
    a.engine = engine;
    a.ID = UNSET_ID;
    a.groupID = groupID;
    a.x = x;
    a.y = y;
    a.layerID = engine ? engine->getTopLayer() : 0;
    a.width = a.height = 1;
    a.isStationary = true;
    if (first) a.shape = first;
    terrain->construct(a, Kind::Terrain);

    terrain->alwaysSimulate = true;
    terrain->isRegion = false;
    terrain->isTerrainRegion = true;
    terrain->fillColor = fillColor;
    terrain->copy = first;

    b2Body* body = terrain->body;
    if (body) {
        body->SetSleepingAllowed(true);
        body->SetAwake(false);
        B2Body::setIgnoreGravity(body, true);
    }

    if (!first) return terrain;
    if (first->GetType() == b2Shape::e_polygon) {
        terrain->isCircle = false;
        fw::Point size;
        // A circle after a polygon makes addShapes throw when its fixture is already on the body.
        try {
            size = Region::addShapes(body, shapes, terrain->solidFixture(), groupID);
        } catch (...) {
            terrain->destroy(); // nothing half-built stays in the world
            throw;
        }
        terrain->setSize(size.x, size.y);
    } else if (first->GetType() == b2Shape::e_circle) {
        terrain->isCircle = true;
        // addShapes measures every shape as a polygon and would throw for a circle, so the size
        // comes from the radius: 1.5 physics units give the pixel length of 3 units as width and
        // height.
        const double d = Engine::toPixelUnits(2 * double(first->m_radius));
        terrain->setSize(d, d);
    }
    terrain->originalWidth = terrain->regionWidth;
    terrain->originalHeight = terrain->regionHeight;
    return terrain;
}

b2FixtureDef Terrain::solidFixture() const
{
    b2FixtureDef def;
    def.isSensor = false;
    def.friction = 1;
    def.density = 0.1f;
    def.restitution = 0;
    return def;
}

// Unlike a region's, the size is not the actor's cached size, which stays
// as the actor's construction left it: getX and getY measure from the
// body's position with that size.
void Terrain::setSize(double w, double h)
{
    regionWidth = w;
    regionHeight = h;
}

// Another actor at (100, 50) with a cached size of 40 x 20 gives the target (120, 60).
void Terrain::follow(Actor* other)
{
    if (!other) return;
    setX(other->realX + other->cacheWidth * 0.5);
    setY(other->realY + other->cacheHeight * 0.5);
}

// Adds half the region size, not the cached actor size: (10, 20) for a region of 100 x 60 sets
// (60, 50).
void Terrain::setLocation(double px, double py)
{
    setX(px + regionWidth * 0.5);
    setY(py + regionHeight * 0.5);
}

// Brings back the size only: the fixtures are replaced by one box or circle, made as a sensor.
void Terrain::resetSize() { setRegionSize(originalWidth, originalHeight); }

void Terrain::setRegionDiameter(double d) { setRegionSize(d, d); }

void Terrain::setRegionSize(double w, double h)
{
    const double oldW = regionWidth, oldH = regionHeight;
    const double pw = Engine::toPhysicalUnits(w), ph = Engine::toPhysicalUnits(h);
    // The new fixture is a sensor in the actors' group, as a definition left
    // at its defaults gives, unlike the solid fixtures of construction.
    B2FixtureDef def;
    def.isSensor = true;
    // reshapeBody gives false for a body without fixtures or during a world step; the recorded
    // size then stays as it was, and dw and dh come out as 0.
    if (Region::reshapeBody(body, isCircle, pw, ph, def, def.groupID))
        setSize(Engine::toPixelUnits(pw), Engine::toPixelUnits(ph));
    const double dw = regionWidth - oldW, dh = regionHeight - oldH;
    setLocation(getX() + dw * 0.5, getY() + dh * 0.5);
}

const fw::ClassInfo& Terrain::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Terrain>("com.brisane.models.Terrain", &Actor::staticClassInfo())
            .field("isCircle", &Terrain::isCircle)
            .field("fillColor", &Terrain::fillColor)
            .field("originalWidth", &Terrain::originalWidth)
            .field("originalHeight", &Terrain::originalHeight)
            .field("regionWidth", &Terrain::regionWidth)
            .field("regionHeight", &Terrain::regionHeight)
            .staticConst("UNSET_ID", UNSET_ID)
            .method("resetSize", &Terrain::resetSize)
            .method("setRegionDiameter", &Terrain::setRegionDiameter)
            .method("setRegionSize", &Terrain::setRegionSize)
            .method("getFillColor", &Terrain::getFillColor)
            .build();
    return info;
}

} // namespace brisane
