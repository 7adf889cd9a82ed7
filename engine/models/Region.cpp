/*
 * Builds and runs regions, actors that other actors can enter and leave. create() makes one from
 * box2d shapes, or from plain bounds when physics is off. addActor and removeActor change
 * containedActors at once but only queue the news; innerUpdate passes it to the listeners and,
 * without physics, first checks by hitbox who has left. Shapes and positions given to create() are
 * in physical units while the recorded sizes are in pixels, so values pass through the Engine
 * conversions between them.
 */
#include "engine/models/Region.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/Mask.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {

fw::Dynamic actorValue(const std::shared_ptr<Actor>& actor) { return fw::Conv<std::shared_ptr<Actor>>::to(actor); }

// One step of the running box: a lower value takes the minimum unless it is
// greater, an upper value takes the maximum unless it is smaller; a NaN
// once held stays.
void widen(double& lo, double& hi, double newLo, double newHi)
{
    // The negated comparison lets a NaN newLo through, because any comparison with NaN is false;
    // the isnan test then holds on to it.
    if (!std::isnan(lo) && !(newLo > lo)) lo = newLo;
    if (!std::isnan(hi) && !(newHi < hi)) hi = newHi;
}

bool usable(const b2Vec2& v) { return PhysicsWorld::usableCoordinate(v.x) && PhysicsWorld::usableCoordinate(v.y); }

std::string number(double v) { return fw::formatFloat(v); }

// What is wrong with a shape for the physics library, or nothing: a number
// it cannot take, or (`massive`: on a body it gives mass, which stops the
// program on a polygon without area) a polygon without area.
std::string shapeFault(const b2Shape* shape, bool massive)
{
    if (!shape) return {}; // no shape: the region gets none
    switch (shape->GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(*shape);
        // Written as a negated >= so that a NaN radius is refused too; a radius of 0 passes this
        // test.
        if (!(circle.m_radius >= 0) || !PhysicsWorld::usableCoordinate(circle.m_radius) || !usable(circle.m_p))
            return "a circle of radius " + number(circle.m_radius) + " at (" + number(circle.m_p.x) + ", " +
                   number(circle.m_p.y) + ") is not a shape the physics world can take";
        return {};
    }
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(*shape);
        // The neighbour vertices 0 and 3 are checked as well as the two ends of the edge.
        if (!usable(edge.m_vertex0) || !usable(edge.m_vertex1) || !usable(edge.m_vertex2) || !usable(edge.m_vertex3))
            return "an edge has a vertex the physics world cannot take";
        return {};
    }
    case b2Shape::e_polygon: break;
    default: return {};
    }
    const auto& poly = static_cast<const b2PolygonShape&>(*shape);
    for (int i = 0; i < poly.m_count; ++i)
        if (!usable(poly.m_vertices[i])) return "a polygon has a vertex the physics world cannot take";
    if (!massive) return {};
    // Sums the signed triangles that fan out from vertex 0. The square (0,0), (1,0), (1,1), (0,1)
    // gives 0.5 + 0.5 = 1. Vertices in clockwise order give a negative sum and are refused like a
    // flat polygon.
    double area = 0;
    const b2Vec2 o = poly.m_vertices[0];
    for (int i = 1; i + 1 < poly.m_count; ++i) {
        const b2Vec2 e1 = poly.m_vertices[i] - o, e2 = poly.m_vertices[i + 1] - o;
        area += 0.5 * (double(e1.x) * e2.y - double(e1.y) * e2.x);
    }
    if (poly.m_count < 3 || !(area > 10 * b2_epsilon)) return "a polygon has no area";
    return {};
}

} // namespace

// Throws on the first fault, with the place in the message, and creates nothing. A null shape
// passes here; addShapes has its own check for it.
void Region::checkPlacement(const char* what, double x, double y, const Shapes& shapes, bool massive)
{
    const std::string at = std::string(what) + " at (" + number(x) + ", " + number(y) + ")";
    if (!PhysicsWorld::usableCoordinate(x) || !PhysicsWorld::usableCoordinate(y))
        throw fw::ScriptError(at + ": the position is not one the physics world can take");
    for (const auto& shape : shapes)
        if (std::string fault = shapeFault(shape.get(), massive); !fault.empty()) throw fw::ScriptError(at + ": " + fault);
}

// Gives the body one fixture per shape and returns the pixel size of the box around them all. With
// a null body it only measures. The list must not be empty and its first shape must not be null,
// since that shape is measured before the loop. A throw part way leaves the fixtures already made
// on the body, so the caller has to clean up.
fw::Point Region::addShapes(b2Body* body, const Shapes& shapes, const b2FixtureDef& fixture, int32_t group)
{
    // Boxes are taken without the body's position or angle, since only their extent is wanted.
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    b2AABB box;
    shapes.front()->ComputeAABB(&box, identity, 0);
    double minX = box.lowerBound.x, maxX = box.upperBound.x;
    double minY = box.lowerBound.y, maxY = box.upperBound.y;
    for (const auto& shape : shapes) {
        if (!shape) throw fw::ScriptError("Invalid Cast");
        if (body) {
            // A fresh copy per shape, so the caller's definition keeps its own shape pointer.
            b2FixtureDef def = fixture;
            def.shape = shape.get();
            B2Fixture::create(body, def, group);
        }
        if (shape->GetType() != b2Shape::e_polygon) throw fw::ScriptError("Invalid Cast");
        shape->ComputeAABB(&box, identity, 0);
        widen(minX, maxX, box.lowerBound.x, box.upperBound.x);
        widen(minY, maxY, box.lowerBound.y, box.upperBound.y);
    }
    // Adding 0.5 before floor rounds to the nearest whole pixel: 31.4 becomes 31 and 31.5 becomes
    // 32.
    return {std::floor(Engine::toPixelUnits(std::fabs(maxX - minX)) + 0.5),
            std::floor(Engine::toPixelUnits(std::fabs(maxY - minY)) + 0.5)};
}

std::shared_ptr<Region> Region::create(Engine* engine, double x, double y, const Shapes& shapes,
                                       std::optional<fw::Rect> bounds)
{
    // Checked before the region exists, so a bad position or shape throws with nothing to undo.
    if (!Engine::NO_PHYSICS) checkPlacement("Region", x, y, shapes, true);
    auto region = std::make_shared<Region>();
    const std::shared_ptr<b2Shape> first = shapes.empty() ? nullptr : shapes.front();

    Args a;
    a.engine = engine;
    a.ID = UNSET_ID;
    a.groupID = GameModel::REGION_ID;
    a.x = x;
    a.y = y;
    a.layerID = engine ? engine->getTopLayer() : 0;
    // With physics the actor starts as 1 x 1 and gets its real size from the shapes further down.
    // Without physics the bounds give the size, or 0 when there are none.
    a.width = a.height = 1;
    if (Engine::NO_PHYSICS) {
        a.width = bounds ? bounds->width : 0;
        a.height = bounds ? bounds->height : 0;
    } else if (first) {
        a.shape = first;
    }
    a.autoScale = Engine::NO_PHYSICS;
    region->construct(a, Kind::Region);

    region->alwaysSimulate = true;
    region->isRegion = true;
    region->isTerrainRegion = false;
    region->solid = false;
    region->name = "Region";
    region->simpleBounds = bounds;
    region->copy = first;
    region->containedActors = fw::newIntMap();
    region->whenActorEntersListeners = fw::newArray();
    region->whenActorExitsListeners = fw::newArray();

    b2Body* body = region->body;
    if (!Engine::NO_PHYSICS && body) {
        // The body starts asleep and is exempt from gravity, so it does not fall.
        body->SetSleepingAllowed(true);
        body->SetAwake(false);
        B2Body::setIgnoreGravity(body, true);
    }

    if (Engine::NO_PHYSICS) {
        // Rounds the width to a whole pixel, so 31.5 becomes 32; missing bounds count as 0.
        const double w = int32_t(std::floor(std::fabs(0 - (bounds ? bounds->width : 0)) + 0.5));
        const double h = int32_t(std::floor(std::fabs(0 - (bounds ? bounds->height : 0)) + 0.5));
        region->setSize(w, h);
        region->originalWidth = w;
        region->originalHeight = h;
        // Needs the sizes set just above. Half the size, negated, is the offset from the centre to
        // the top left corner.
        region->currOffset = {-(region->cacheWidth * 0.5), -(region->cacheHeight * 0.5)};
        region->resetReal(Engine::toPixelUnits(x), Engine::toPixelUnits(y));
        return region;
    }

    // With physics on but no shape, the region is returned without a size being set here.
    if (!first) return region;
    if (first->GetType() == b2Shape::e_polygon) {
        region->isCircle = false;
        b2FixtureDef def;
        // A sensor reports contacts in box2d without pushing anything away. With a density above
        // zero, box2d may compute a mass from the polygon, the case that the massive flag of
        // checkPlacement covers.
        def.isSensor = true;
        def.friction = 1;
        def.density = 0.1f;
        def.restitution = 0;
        fw::Point size;
        try {
            // INHERIT_ID makes each fixture take the group of the body.
            size = addShapes(body, shapes, def, GameModel::INHERIT_ID);
        } catch (...) {
            region->destroy(); // nothing half-built stays in the world
            throw;
        }
        region->setSize(size.x, size.y);
        region->originalWidth = size.x;
        region->originalHeight = size.y;
    } else if (first->GetType() == b2Shape::e_circle) {
        // Only the first circle is measured. Its diameter is converted to pixels without the
        // rounding that polygon sizes get.
        region->isCircle = true;
        const double d = Engine::toPixelUnits(2 * double(first->m_radius));
        region->setSize(d, d);
        region->originalWidth = region->originalHeight = d;
    }
    return region;
}

void Region::setSize(double w, double h)
{
    // Both pairs have to stay equal: follow() reads the cache sizes of its target, while
    // setLocation and isMouseOver use the region sizes. originalWidth and originalHeight are left
    // alone so that resetSize can return to them.
    regionWidth = cacheWidth = w;
    regionHeight = cacheHeight = h;
}

void Region::destroy()
{
    // A second call does nothing.
    if (destroyed) return;
    Actor::destroy();
    // Destroying the body ended its contacts; nothing is reported any more.
    justAdded.clear();
    justRemoved.clear();
    // The listener arrays are replaced, so one held elsewhere keeps its entries. containedActors
    // is emptied in place, which also empties the map handed out by getContainedActors.
    whenActorEntersListeners = fw::newArray();
    whenActorExitsListeners = fw::newArray();
    if (containedActors) containedActors->clear();
}

// ---- membership --------------------------------------------------------------------

bool Region::containsActor(const std::shared_ptr<Actor>& actor)
{
    // An actor whose ID is UNSET_ID is never inside, as addActor refuses it too.
    return actor && actor->ID != UNSET_ID && containedActors && containedActors->exists(actor->ID);
}

// This is the live map and not a copy, so changes made through it change the membership.
fw::IntMapPtr Region::getContainedActors() { return containedActors; }

void Region::addActor(const std::shared_ptr<Actor>& actor)
{
    if (!actor || actor->ID == UNSET_ID || !containedActors || containedActors->exists(actor->ID)) return;
    // Key and value are both the ID; innerUpdate reads the values back.
    containedActors->set(actor->ID, actor->ID);
    // Only the order leave, then enter cancels out. An actor that enters and then leaves within
    // one step stands in both queues, and innerUpdate reports the entry before the exit.
    auto it = std::find(justRemoved.begin(), justRemoved.end(), actor);
    if (it == justRemoved.end())
        justAdded.push_back(actor);
    else
        justRemoved.erase(it); // left and came back within one step: nothing to report
}

void Region::removeActor(const std::shared_ptr<Actor>& actor)
{
    // An actor already queued to leave is not queued twice; any other leaves,
    // whether or not it was inside.
    if (!actor || actor->ID == UNSET_ID) return;
    if (std::find(justRemoved.begin(), justRemoved.end(), actor) != justRemoved.end()) return;
    if (containedActors) containedActors->remove(actor->ID);
    justRemoved.push_back(actor);
}

// ---- the step ---------------------------------------------------------------------------

void Region::innerUpdate(double, bool)
{
    clearCollisionInfoList();

    if (Engine::NO_PHYSICS && containedActors && engine) {
        // The IDs are copied first because removeActor takes entries out of the map being walked.
        // An actor the engine no longer finds, or one without a hitbox, is passed over and stays
        // listed.
        std::vector<int32_t> ids;
        for (const auto& [key, value] : containedActors->entries()) ids.push_back(value.toInt());
        for (int32_t id : ids) {
            auto actor = engine->getActor(id);
            if (HITBOX && actor && actor->HITBOX && !HITBOX->collide(*actor->HITBOX)) removeActor(actor);
        }
    }

    // Each actor is taken off the queue before its listeners run, so a listener can add or remove
    // actors without upsetting the loop. The last one queued is reported first. An entry queued
    // while the exits are reported waits for the next step.
    while (!justAdded.empty()) {
        auto actor = std::move(justAdded.back());
        justAdded.pop_back();
        Engine::invokeListeners2(whenActorEntersListeners, actorValue(actor));
    }
    while (!justRemoved.empty()) {
        auto actor = std::move(justRemoved.back());
        justRemoved.pop_back();
        Engine::invokeListeners2(whenActorExitsListeners, actorValue(actor));
    }

    // States: 1 just entered, 2 over, 3 pressed, 4 held, 5 released, -1 just left, 0 outside. A
    // click seen over several steps runs 0, 1, 3, 4, 5, and moving away then gives -1 and 0. A
    // press in the very step of entering still reports 1.
    if (mouseOverListeners && !mouseOverListeners->empty()) {
        const bool over = isMouseOver();
        if (mouseState <= 0 && over) {
            mouseState = 1;
        } else if (mouseState >= 1 && over) {
            mouseState = 2;
            if (Input::mousePressed)
                mouseState = 3;
            else if (Input::mouseDown)
                mouseState = 4;
            // Tested last, so a release wins over a press or a held button in the same step.
            if (Input::mouseReleased) mouseState = 5;
        } else if (mouseState > 0 && !over) {
            mouseState = -1;
        } else if (mouseState == -1 && !over) {
            mouseState = 0;
        }
        // Listeners are called in each step, also while the state stays 0. Without listeners the
        // state is not advanced.
        Engine::invokeListeners2(mouseOverListeners, mouseState);
    }
}

// ---- place and size ------------------------------------------------------------------------

void Region::follow(Actor* other)
{
    if (!other) return;
    // setX is given the middle of the other actor, just as setLocation gives it the middle of the
    // region, so the region's own size does not matter here.
    setX(other->realX + other->cacheWidth * 0.5);
    setY(other->realY + other->cacheHeight * 0.5);
}

void Region::setLocation(double px, double py)
{
    setX(px + regionWidth * 0.5);
    setY(py + regionHeight * 0.5);
}

bool Region::isMouseOver()
{
    // Takes out the camera offset and then the scale: mouseX 300, cameraX -100 and SCALE 2 give
    // 200.
    const double mx = (Input::mouseX - Engine::cameraX) / Engine::SCALE;
    const double my = (Input::mouseY - Engine::cameraY) / Engine::SCALE;
    const double px = getX(), py = getY();
    // The left and top edges count as inside, the right and bottom ones do not, so two regions
    // side by side never both claim the shared edge. A circle is tested by its surrounding square.
    return mx >= px && my >= py && mx < px + regionWidth && my < py + regionHeight;
}

void Region::resetSize() { setRegionSize(originalWidth, originalHeight); }

// The kind of shape stays as it was, so a region that is not a circle becomes a square with side
// d.
void Region::setRegionDiameter(double d) { setRegionSize(d, d); }

// Replaces all fixtures of the body with one circle or box in physical units and tells whether it
// did. A region made of several polygons becomes a single box; a circle uses only pw.
bool Region::reshapeBody(b2Body* body, bool circle, double pw, double ph, b2FixtureDef def, int32_t group)
{
    // box2d does not allow fixtures to change while the world is stepping, so a locked world means
    // no change.
    if (!body || !body->GetFixtureList() || body->GetWorld()->IsLocked()) return false;
    b2CircleShape round;
    b2PolygonShape box;
    if (circle) {
        round.m_radius = float(pw * 0.5);
        def.shape = &round;
    } else {
        // SetAsBox takes half sizes: a box of 4 x 2 is passed as 2 and 1.
        box.SetAsBox(float(pw * 0.5), float(ph * 0.5));
        def.shape = &box;
    }
    while (b2Fixture* f = body->GetFixtureList()) B2Fixture::destroy(f);
    B2Fixture::create(body, def, group);
    return true;
}

void Region::setRegionSize(double w, double h)
{
    // The old size is kept to work out the growth after reshapeBody. If that refuses, the recorded
    // size stays and both differences are 0.
    const double oldW = regionWidth, oldH = regionHeight;
    const double pw = Engine::toPhysicalUnits(w), ph = Engine::toPhysicalUnits(h);
    b2FixtureDef def;
    def.isSensor = true;
    if (reshapeBody(body, isCircle, pw, ph, def, GameModel::INHERIT_ID))
        setSize(Engine::toPixelUnits(pw), Engine::toPixelUnits(ph));
    const double dw = regionWidth - oldW, dh = regionHeight - oldH;
    setLocation(getX() + dw * 0.5, getY() + dh * 0.5);
}

// ---- by name ------------------------------------------------------------------------------------

const fw::ClassInfo& Region::staticClassInfo()
{
    // Builds on the table of Actor, so a region also answers to the names registered there.
    static const fw::ClassInfo info =
        fw::ClassBuilder<Region>("com.brisane.models.Region", &Actor::staticClassInfo())
            .field("isCircle", &Region::isCircle)
            .field("containedActors", &Region::containedActors)
            .field("regionWidth", &Region::regionWidth)
            .field("regionHeight", &Region::regionHeight)
            .field("originalWidth", &Region::originalWidth)
            .field("originalHeight", &Region::originalHeight)
            .field("whenActorEntersListeners", &Region::whenActorEntersListeners)
            .field("whenActorExitsListeners", &Region::whenActorExitsListeners)
            .staticConst("UNSET_ID", UNSET_ID)
            .method("containsActor", &Region::containsActor)
            .method("getContainedActors", &Region::getContainedActors)
            .method("addActor", &Region::addActor)
            .method("removeActor", &Region::removeActor)
            .method("resetSize", &Region::resetSize)
            .method("setRegionDiameter", &Region::setRegionDiameter)
            .method("setRegionSize", &Region::setRegionSize)
            .build();
    return info;
}

} // namespace brisane
