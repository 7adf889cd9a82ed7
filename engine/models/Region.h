#pragma once
// An invisible, non-solid actor that marks an area of the scene and tells
// its listeners which actors entered and left it.
//
// Membership is fed from outside: with physics the contact listener calls
// addActor / removeActor as contacts with the region's sensor fixtures begin
// and end; without physics moving actors call addActor when their simple
// collision test meets the region, and the region drops actors whose masks
// no longer overlap it. Changes are queued and reported in the next
// innerUpdate, which the engine runs once per step for registered regions:
// a leave and a re-entry within one step cancel out, an entry and a leave
// within one step are both reported, entry first.
//
// Units: the position given at construction is in physics units (pixels /
// Engine::physicsScale), shapes are physics units relative to the origin;
// sizes are pixels. With physics the region's origin is its centre.

#include <memory>
#include <optional>
#include <vector>

#include "engine/models/Actor.h"
#include "framework/display/Rect.h"

class b2Shape;

namespace brisane {

class Region : public Actor {
    FW_CLASS_INFO
public:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;
    static constexpr int32_t UNSET_ID = -1; // actors without an ID never enter

    // Makes a region at (x, y) physics units from its shapes (polygons, or one
    // circle); without physics `simpleBounds` gives its size in pixels. A
    // circle after a polygon in `shapes` throws "Invalid Cast"; with physics
    // a position or shape that checkPlacement refuses throws a ScriptError
    // before anything is made.
    static std::shared_ptr<Region> create(Engine* engine, double x, double y, const Shapes& shapes,
                                          std::optional<fw::Rect> simpleBounds = std::nullopt);
    Region() = default;

    // ---- fields (declaration order) ----------------------------------------
    bool isCircle = false;             // its first shape is a circle; resizing keeps the kind
    fw::IntMapPtr containedActors;     // actor ID -> actor ID, for the actors inside
    std::shared_ptr<b2Shape> copy;     // the first shape given, or null
    std::optional<fw::Rect> simpleBounds;
    double regionWidth = 0, regionHeight = 0;     // current size, pixels
    double originalWidth = 0, originalHeight = 0; // size at construction
    fw::ArrayPtr whenActorEntersListeners;        // called with (actor, list)
    fw::ArrayPtr whenActorExitsListeners;         // called with (actor, list)
    std::vector<std::shared_ptr<Actor>> justAdded;   // entered since the last update
    std::vector<std::shared_ptr<Actor>> justRemoved; // left since the last update

    // ---- Actor overrides ----------------------------------------------------
    void destroy() override;
    // Reports the queued entries and exits (and the mouse state); both
    // arguments are ignored.
    void innerUpdate(double elapsed, bool hudCheck) override;
    // Centres the region on the other actor's position.
    void follow(Actor* other) override;
    double getWidth() override { return regionWidth; }
    double getHeight() override { return regionHeight; }
    // Left and top edges inside, right and bottom edges outside.
    bool isMouseOver() override;
    // Puts the top-left corner at (x, y) pixels (with physics).
    void setLocation(double x, double y) override;

    // ---- own operations ------------------------------------------------------
    virtual bool containsActor(const std::shared_ptr<Actor>& actor);
    // The map itself, not a copy.
    virtual fw::IntMapPtr getContainedActors();
    virtual void addActor(const std::shared_ptr<Actor>& actor);
    // Queues the actor's exit, inside or not; nothing when it is queued already.
    virtual void removeActor(const std::shared_ptr<Actor>& actor);
    virtual void resetSize();
    virtual void setRegionDiameter(double diameter);
    // Rebuilds the sensor at w x h pixels (a circle of diameter w for a
    // circular region), keeping the top-left corner.
    virtual void setRegionSize(double w, double h);

    // Throws a ScriptError naming `what` and (x, y) for a position (physics
    // units) or a shape that the physics world cannot take: a coordinate
    // that is not usable (PhysicsWorld::usableCoordinate) and, when
    // `massive` (a body Box2D gives mass), a polygon without area. Shared
    // with Terrain.
    static void checkPlacement(const char* what, double x, double y, const Shapes& shapes, bool massive);
    // Adds a fixture of `fixture`'s kind for each shape to the body (none
    // without a body) in `group`, and gives the size of all shapes together
    // in pixels, rounded. Every shape is measured as a polygon: another kind
    // throws "Invalid Cast" once its fixture is added. Shared with Terrain.
    static fw::Point addShapes(b2Body* body, const Shapes& shapes, const b2FixtureDef& fixture, int32_t group);
    // Replaces the fixtures of `body` with one box of pw x ph physics units (a
    // circle of diameter pw when `circle`) made from `def`, in `group`. Does
    // nothing and gives false for a body without fixtures or while the world
    // steps. Shared with Terrain.
    static bool reshapeBody(b2Body* body, bool circle, double pw, double ph, b2FixtureDef def, int32_t group);

private:
    void setSize(double w, double h);
};

} // namespace brisane
