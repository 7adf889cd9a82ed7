#pragma once
// The record handed to collision listeners: one collision between two
// actors, seen from the side of the actor that owns the record ("this") and
// of the actor it touched ("other").
//
// Physics records are made once per contact and kept while the contact
// lasts. Simple-mode records and the engine's switched records come from a
// static pool (get / recycle), so the simple collision mode does not
// allocate a record per collision per step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/CollisionPoint.h"
#include "framework/display/Rect.h"
#include "framework/rt/Dynamic.h"

class b2Fixture;

namespace brisane {

class Actor;
class ActorType;
class Mask;

class Collision : public fw::Object {
    FW_CLASS_INFO
public:
    using PointList = std::vector<std::shared_ptr<CollisionPoint>>;

    // Sides of this actor that were touched, and what it hit.
    bool thisFromTop = false;
    bool thisFromLeft = false;
    bool thisFromBottom = false;
    bool thisFromRight = false;
    bool thisCollidedWithActor = false;   // an ordinary actor (not tiles, a region or terrain)
    bool thisCollidedWithTile = false;    // the scene's tiles
    bool thisCollidedWithSensor = false;  // a shape that reports contact but does not push
    bool thisCollidedWithTerrain = false; // a terrain region
    // The same seen from the other actor.
    bool otherFromTop = false;
    bool otherFromLeft = false;
    bool otherFromBottom = false;
    bool otherFromRight = false;
    bool otherCollidedWithActor = false;
    bool otherCollidedWithTile = false;
    bool otherCollidedWithSensor = false;
    bool otherCollidedWithTerrain = false;

    // Contact points; made once with the record, emptied in place by clear.
    // Twin records made by switchData share the same list.
    std::shared_ptr<PointList> points;
    std::shared_ptr<Actor> thisActor;  // the actor that owns the record
    std::shared_ptr<Actor> otherActor; // the actor it touched
    b2Fixture* thisShape = nullptr;    // physics: this actor's fixture in the contact
    b2Fixture* otherShape = nullptr;   // physics: the other actor's fixture
    std::shared_ptr<Actor> actorA;     // physics: actor of the first fixture; simple: this actor
    std::shared_ptr<Actor> actorB;     // physics: actor of the second fixture; simple: the other
    std::shared_ptr<Mask> maskA;       // simple: this actor's mask
    std::shared_ptr<Mask> maskB;       // simple: the other actor's mask that was hit
    int32_t groupA = 0;                // simple: this side's collision group
    int32_t groupB = 0;                // simple: the other side's collision group
    fw::Rect bounds;                   // simple: the rectangle that was hit
    bool useBounds = false;            // bounds holds a rectangle
    bool remove = false;               // stale: no longer reported
    bool solidCollision = false;       // solid, not a sensor overlap (simple mode)
    // The twin record describing the same collision from the other side. The
    // link does not own the twin: each record belongs to its actor's table
    // (or to whoever took it from the pool), so twins never keep each other.
    std::weak_ptr<Collision> linkedCollision;

    // Pool of cleared records (last in, first out) and the table of
    // responses declared between groups: group ID -> (group ID -> text).
    static std::vector<std::shared_ptr<Collision>> recycledCollisions;
    static fw::IntMapPtr collisionResponses;

    Collision();

    // Empties the record for reuse; groupA and groupB keep their values.
    virtual void clear();
    // Fills `other` with this record seen from the other side, links the two
    // and returns `other`; null (and no change) for a null argument.
    virtual std::shared_ptr<Collision> switchData(const std::shared_ptr<Collision>& other);

    // A record from the pool, or a new one when the pool is empty.
    static std::shared_ptr<Collision> get();
    // Clears the record and puts it into the pool.
    static void recycle(const std::shared_ptr<Collision>& record);
    // Declares the response between the groups of two actor types, both ways.
    static void addResponse(const ActorType* type1, const ActorType* type2, const std::string& response);

    // Empties the pool and the response table (tests, scene-independent state).
    static void resetStatics();

    // Script views of the non-object fields (copies).
    fw::ArrayPtr pointsAsArray() const;
    fw::Dynamic boundsAsObject() const;
    std::shared_ptr<Collision> getLinkedCollision() const { return linkedCollision.lock(); }
};

} // namespace brisane
