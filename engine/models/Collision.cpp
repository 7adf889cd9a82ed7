/*
 * Builds, mirrors and pools collision records, and keeps the table of responses between groups. A
 * record is taken with get, filled in by its user, turned into the other actor's view by
 * switchData, and handed back with recycle, which clears it before it can be taken again. The pool
 * and the response table are static, shared by all users and held without a lock, so calls that
 * touch them must not overlap between threads. The end of the file exposes records to scripts by
 * name.
 */
#include "engine/models/Collision.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/collision/Mask.h"
#include "framework/rt/Reflect.h"

namespace brisane {

std::vector<std::shared_ptr<Collision>> Collision::recycledCollisions;
fw::IntMapPtr Collision::collisionResponses = fw::newIntMap();

// The point list must exist before clear runs, since clear empties it through the pointer without
// a null check.
Collision::Collision() : points(std::make_shared<PointList>()) { clear(); }

void Collision::clear()
{
    // Emptying in place keeps the list's storage, so a reused record can take points without
    // allocating again.
    points->clear();
    thisFromTop = thisFromLeft = thisFromBottom = thisFromRight = false;
    thisCollidedWithActor = thisCollidedWithTile = thisCollidedWithSensor = thisCollidedWithTerrain = false;
    otherFromTop = otherFromLeft = otherFromBottom = otherFromRight = false;
    otherCollidedWithActor = otherCollidedWithTile = otherCollidedWithSensor = otherCollidedWithTerrain = false;
    useBounds = remove = solidCollision = false;
    // Dropping the shared pointers here keeps a pooled record from holding actors and masks alive
    // while it waits for reuse.
    thisActor = otherActor = nullptr;
    thisShape = otherShape = nullptr;
    actorA = actorB = nullptr;
    maskA = maskB = nullptr;
    linkedCollision.reset();
    bounds = fw::Rect{};
}

std::shared_ptr<Collision> Collision::switchData(const std::shared_ptr<Collision>& other)
{
    if (!other) return nullptr;
    Collision& o = *other;
    // Everything seen from one side changes places: if this actor was touched from the top and the
    // other from the bottom, the twin has thisFromBottom and otherFromTop set.
    o.thisActor = otherActor;
    o.thisShape = otherShape;
    o.thisFromTop = otherFromTop;
    o.thisFromLeft = otherFromLeft;
    o.thisFromBottom = otherFromBottom;
    o.thisFromRight = otherFromRight;
    o.thisCollidedWithActor = otherCollidedWithActor;
    o.thisCollidedWithTile = otherCollidedWithTile;
    o.thisCollidedWithSensor = otherCollidedWithSensor;
    o.thisCollidedWithTerrain = otherCollidedWithTerrain;

    o.otherActor = thisActor;
    o.otherShape = thisShape;
    o.otherFromTop = thisFromTop;
    o.otherFromLeft = thisFromLeft;
    o.otherFromBottom = thisFromBottom;
    o.otherFromRight = thisFromRight;
    o.otherCollidedWithActor = thisCollidedWithActor;
    o.otherCollidedWithTile = thisCollidedWithTile;
    o.otherCollidedWithSensor = thisCollidedWithSensor;
    o.otherCollidedWithTerrain = thisCollidedWithTerrain;

    // The A and B fields are copied straight, not exchanged, so both twins name the same first and
    // second participant whichever side they describe.
    o.actorA = actorA;
    o.actorB = actorB;
    o.maskA = maskA;
    o.maskB = maskB;
    o.groupA = groupA;
    o.groupB = groupB;
    o.useBounds = useBounds;
    o.solidCollision = solidCollision;
    o.points = points;

    // This record must already be owned by a shared_ptr, or shared_from_this throws. Both links
    // are weak, so a caller has to hold each twin for as long as it wants to reach it from the
    // other.
    o.linkedCollision = std::static_pointer_cast<Collision>(shared_from_this());
    linkedCollision = other;
    return other;
}

std::shared_ptr<Collision> Collision::get()
{
    // A record from the pool was cleared when it went in, but still carries the groupA and groupB
    // of its last use; a new one has 0 in both.
    if (recycledCollisions.empty()) return std::make_shared<Collision>();
    auto c = std::move(recycledCollisions.back());
    recycledCollisions.pop_back();
    return c;
}

void Collision::recycle(const std::shared_ptr<Collision>& record)
{
    if (!record) return;
    // Clearing on the way in rather than on the way out releases the references at once, and lets
    // get hand out a record without further work.
    record->clear();
    recycledCollisions.push_back(record);
}

void Collision::addResponse(const ActorType* type1, const ActorType* type2, const std::string& response)
{
    if (!type1 || !type2) return;
    const int32_t g1 = type1->groupID, g2 = type2->groupID;
    // Both inner maps must exist before the lookups below use them. When the two types share a
    // group, the second pass finds the map made by the first and leaves it alone.
    for (int32_t g : {g1, g2})
        if (!collisionResponses->exists(g)) collisionResponses->set(g, fw::newIntMap());
    // Stored in both directions so a lookup works from either side: for groups 3 and 5 the text
    // goes under 3 then 5, and under 5 then 3.
    collisionResponses->get(g1).asIntMap()->set(g2, response);
    collisionResponses->get(g2).asIntMap()->set(g1, response);
}

void Collision::resetStatics()
{
    recycledCollisions.clear();
    collisionResponses = fw::newIntMap();
}

fw::ArrayPtr Collision::pointsAsArray() const
{
    // The array is new on each call, so adding or removing elements in it leaves the record's own
    // list unchanged.
    auto a = fw::newArray();
    for (auto& p : *points) a->push_back(fw::Dynamic(p));
    return a;
}

fw::Dynamic Collision::boundsAsObject() const
{
    return fw::Dynamic(fw::newAnon({{"x", bounds.x}, {"y", bounds.y}, {"width", bounds.width}, {"height", bounds.height}}));
}

const fw::ClassInfo& Collision::staticClassInfo()
{
    // The point list, the rectangle and the twin link go through getters instead of plain fields;
    // linkedCollision reads as null once the twin is gone.
    static const fw::ClassInfo info =
        fw::ClassBuilder<Collision>("com.brisane.models.actor.Collision", &fw::Object::staticClassInfo())
            .ctor()
            .field("thisFromTop", &Collision::thisFromTop)
            .field("thisFromLeft", &Collision::thisFromLeft)
            .field("thisFromBottom", &Collision::thisFromBottom)
            .field("thisFromRight", &Collision::thisFromRight)
            .field("thisCollidedWithActor", &Collision::thisCollidedWithActor)
            .field("thisCollidedWithTile", &Collision::thisCollidedWithTile)
            .field("thisCollidedWithSensor", &Collision::thisCollidedWithSensor)
            .field("thisCollidedWithTerrain", &Collision::thisCollidedWithTerrain)
            .field("otherFromTop", &Collision::otherFromTop)
            .field("otherFromLeft", &Collision::otherFromLeft)
            .field("otherFromBottom", &Collision::otherFromBottom)
            .field("otherFromRight", &Collision::otherFromRight)
            .field("otherCollidedWithActor", &Collision::otherCollidedWithActor)
            .field("otherCollidedWithTile", &Collision::otherCollidedWithTile)
            .field("otherCollidedWithSensor", &Collision::otherCollidedWithSensor)
            .field("otherCollidedWithTerrain", &Collision::otherCollidedWithTerrain)
            .property("points", &Collision::pointsAsArray)
            .field("thisActor", &Collision::thisActor)
            .field("otherActor", &Collision::otherActor)
            .field("actorA", &Collision::actorA)
            .field("actorB", &Collision::actorB)
            .field("maskA", &Collision::maskA)
            .field("maskB", &Collision::maskB)
            .field("groupA", &Collision::groupA)
            .field("groupB", &Collision::groupB)
            .property("bounds", &Collision::boundsAsObject)
            .field("useBounds", &Collision::useBounds)
            .field("remove", &Collision::remove)
            .field("solidCollision", &Collision::solidCollision)
            .property("linkedCollision", &Collision::getLinkedCollision)
            .method("clear", &Collision::clear)
            .method("switchData", &Collision::switchData)
            .staticMethod("get", &Collision::get)
            .staticMethod("recycle", &Collision::recycle)
            .build();
    return info;
}

} // namespace brisane
