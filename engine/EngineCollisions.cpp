// Engine: the scene-wide collision dispatch.

#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"

namespace brisane {

namespace {

// The group key of one side of a record: the fixture's group, its body
// owner's group for GameModel::INHERIT_ID (0 without an owner), or the
// actor's group without a fixture.
int32_t groupKey(b2Fixture* shape, const std::shared_ptr<Actor>& actor)
{
    int32_t g;
    if (!shape) {
        g = actor ? actor->groupID : 0;
    } else {
        g = B2Fixture::groupIDOf(shape);
        if (g == GameModel::INHERIT_ID) {
            auto owner = B2Body::actorOf(shape->GetBody());
            g = owner ? owner->groupID : 0;
        }
    }
    return g + Actor::GROUP_OFFSET;
}

// The listener list under (first, second), or null.
fw::ArrayPtr listUnder(const fw::IntMapPtr& listeners, int32_t first, int32_t second)
{
    const fw::Dynamic inner = listeners->get(first);
    if (inner.kind() != fw::Kind::IntMap) return nullptr;
    const fw::Dynamic list = inner.asIntMap()->get(second);
    return list.isArray() ? list.asArray() : nullptr;
}

// Calls the list with the record, then drops it from its inner map once empty.
void invoke(const fw::IntMapPtr& listeners, int32_t first, int32_t second, const fw::ArrayPtr& list,
            const std::shared_ptr<Collision>& record)
{
    Engine::invokeListeners2(list, fw::Dynamic(record));
    if (!list->empty()) return;
    const fw::Dynamic inner = listeners->get(first);
    if (inner.kind() == fw::Kind::IntMap) inner.asIntMap()->remove(second);
}

// Both orders of one pair of keys; `thisOrder` is false when the record's
// own order is to be skipped.
void dispatchPair(const fw::IntMapPtr& listeners, int32_t key1, int32_t key2, bool thisOrder,
                  const std::shared_ptr<Collision>& record)
{
    if (thisOrder)
        if (auto list = listUnder(listeners, key1, key2)) invoke(listeners, key1, key2, list, record);
    if (key1 == key2) return;
    if (auto list = listUnder(listeners, key2, key1)) {
        auto switched = record->switchData(Collision::get());
        invoke(listeners, key2, key1, list, switched);
    }
}

} // namespace

uint64_t Engine::pairKey(int32_t id1, int32_t id2)
{
    const uint32_t lo = uint32_t(std::min(id1, id2)), hi = uint32_t(std::max(id1, id2));
    return (uint64_t(hi) << 32) | lo;
}

void Engine::handleCollision(const std::shared_ptr<Actor>& actor, const std::shared_ptr<Collision>& record)
{
    if (!actor || !record || !record->otherActor) return;
    const std::shared_ptr<Actor>& other = record->otherActor;

    const int32_t type1 = actor->typeID, type2 = other->typeID;
    int32_t group1, group2;
    if (NO_PHYSICS) {
        group1 = record->groupA + Actor::GROUP_OFFSET;
        group2 = record->groupB + Actor::GROUP_OFFSET;
    } else {
        group1 = groupKey(record->thisShape, record->thisActor);
        group2 = groupKey(record->otherShape, record->otherActor);
    }

    const uint64_t pair = pairKey(actor->ID, other->ID);
    if (collisionPairs.count(pair)) return; // dispatched earlier in this step

    if (collisionListeners) {
        if (type1 > -1 || type2 > -1)
            dispatchPair(collisionListeners, type1, type2, !record->otherCollidedWithTerrain, record);
        if (group1 > 0 && group2 > 0) dispatchPair(collisionListeners, group1, group2, true, record);
    }
    collisionPairs.insert(pair);
}

} // namespace brisane
