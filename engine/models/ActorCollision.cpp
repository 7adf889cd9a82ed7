// Actor: the collision mask, physics contacts and their records, and the
// simple collision mode's tests and records (its moves: ActorSimpleMoves.cpp).

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/physics/B2Body.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// The ID of the invisible actor that carries a tile layer's collision grid.
constexpr int32_t kTileActorID = 100000000;

Actor* actorOf(b2Fixture* f) { return f ? B2Body::actorOf(f->GetBody()).get() : nullptr; }

std::shared_ptr<Actor> shared(Actor* a)
{
    return a ? std::static_pointer_cast<Actor>(a->shared_from_this()) : nullptr;
}

// Tells a region that an actor entered it (Region::addActor, by name).
void enterRegion(const std::shared_ptr<Actor>& region, const std::shared_ptr<Actor>& actor)
{
    if (!region || !region->classInfo().findMethod("addActor")) return;
    const fw::Dynamic args[] = {fw::Dynamic(actor)};
    fw::callMethod(region, "addActor", args);
}

// The engine-wide collision dispatch.
void dispatchToEngine(Engine* engine, const std::shared_ptr<Actor>& actor, const std::shared_ptr<Collision>& record)
{
    if (engine) engine->handleCollision(actor, record);
}

// A point on either axis of the world (x or y exactly 0) is not taken as a
// contact point: it gives neither a point nor sides nor kinds.
bool usablePoint(const b2Vec2& p) { return p.x != 0 && p.y != 0; }

bool overlaps(const Actor& a, const Actor& b)
{
    return a.colX + a.cacheWidth >= b.colX && a.colY + a.cacheHeight >= b.colY && b.colX + b.cacheWidth >= a.colX &&
           b.colY + b.cacheHeight >= a.colY;
}
} // namespace

// ---- the mask -------------------------------------------------------------------------

std::shared_ptr<Mask> Actor::get_shape() { return _mask; }

std::shared_ptr<Mask> Actor::set_shape(const std::shared_ptr<Mask>& mask)
{
    if (mask == _mask) return _mask;
    if (_mask) _mask->assignTo(nullptr);
    _mask = mask;
    if (_mask) _mask->assignTo(this);
    return _mask;
}

// ---- physics contacts ------------------------------------------------------------------

void Actor::addContact(b2Contact* contact)
{
    if (!contacts) return;
    contacts->set(contact, contact);
    ++contactCount;
    if (collisions && collisions->remove(contact)) --collisionsCount;
}

void Actor::removeContact(b2Contact* contact)
{
    if (collisions && collisions->remove(contact)) --collisionsCount;
    if (contacts && contacts->remove(contact)) --contactCount;
}

void Actor::addRegionContact(b2Contact* contact)
{
    if (regionContacts) regionContacts->set(contact, contact);
}

void Actor::removeRegionContact(b2Contact* contact)
{
    if (regionContacts) regionContacts->remove(contact);
}

std::shared_ptr<Actor> Actor::getLastCollidedActor() { return lastCollided; }

void Actor::handleCollisions()
{
    if (contactCount > 0 && contacts && collisions) {
        contacts->forEach([this](const b2Contact*, b2Contact* contact) {
            if (!collisions) return;
            std::shared_ptr<Collision> record = collisions->get(contact);
            const b2Manifold* m = contact->GetManifold();
            if (record) {
                record->points = std::make_shared<Collision::PointList>();
                contact->GetWorldManifold(&manifold);
                for (int32 i = 0; i < m->pointCount; ++i)
                    if (usablePoint(manifold.points[i]))
                        record->points->push_back(std::make_shared<CollisionPoint>(
                            manifold.points[i].x, manifold.points[i].y, manifold.normal.x, manifold.normal.y));
                return;
            }
            b2Fixture* fa = contact->GetFixtureA();
            b2Fixture* fb = contact->GetFixtureB();
            Actor* a = actorOf(fa);
            Actor* b = actorOf(fb);
            const bool thisIsA = a == this;
            Actor* other = thisIsA ? b : a;
            record = std::make_shared<Collision>();
            record->thisActor = self();
            record->otherActor = shared(other);
            record->thisShape = thisIsA ? fa : fb;
            record->otherShape = thisIsA ? fb : fa;
            record->actorA = shared(a);
            record->actorB = shared(b);
            contact->GetWorldManifold(&manifold);
            collisions->set(contact, record);
            ++collisionsCount;

            // What each side hit, ORed in for each usable point.
            auto kinds = [](const Actor* hit, bool& actor, bool& terrain, bool& tile) {
                if (!hit) return;
                actor |= hit->groupID != GameModel::TERRAIN_ID && hit->groupID != GameModel::REGION_ID &&
                         !hit->isTerrainRegion;
                terrain |= hit->isTerrainRegion;
                tile |= hit->groupID == GameModel::TERRAIN_ID;
            };
            auto allKinds = [&] {
                kinds(other, record->thisCollidedWithActor, record->thisCollidedWithTerrain,
                      record->thisCollidedWithTile);
                kinds(this, record->otherCollidedWithActor, record->otherCollidedWithTerrain,
                      record->otherCollidedWithTile);
                record->thisCollidedWithSensor |= record->otherShape && record->otherShape->IsSensor();
                record->otherCollidedWithSensor |= record->thisShape && record->thisShape->IsSensor();
            };
            // A contact with a sensor has no points (Box2D makes none); it
            // still says what was hit, and no sides.
            if (m->pointCount == 0) allKinds();

            const b2Body* thisBody = body;
            const b2Body* otherBody = other ? other->body : nullptr;
            const b2Body* bodyA = fa->GetBody();
            const b2Body* bodyB = fb->GetBody();
            auto sides = [&](const b2Body* which, const b2Vec2& n, bool& top, bool& bottom, bool& left,
                             bool& right) {
                if (which == bodyA) {
                    top |= n.y < 0;
                    bottom |= n.y > 0;
                    left |= n.x < 0;
                    right |= n.x > 0;
                } else if (which == bodyB) {
                    top |= n.y > 0;
                    bottom |= n.y < 0;
                    left |= n.x > 0;
                    right |= n.x < 0;
                }
            };
            for (int32 i = 0; i < m->pointCount; ++i) {
                if (!usablePoint(manifold.points[i])) continue;
                const b2Vec2 n = manifold.normal;
                allKinds();
                record->points->push_back(
                    std::make_shared<CollisionPoint>(manifold.points[i].x, manifold.points[i].y, n.x, n.y));
                sides(thisBody, n, record->thisFromTop, record->thisFromBottom, record->thisFromLeft,
                      record->thisFromRight);
                sides(otherBody, n, record->otherFromTop, record->otherFromBottom, record->otherFromLeft,
                      record->otherFromRight);
            }
        });
    }

    if (collisionsCount > 0 && collisions) {
        // Held for the walk: an animation switch in a listener renews the table.
        const auto walked = collisions;
        walked->forEach([this](const b2Contact* contact, const std::shared_ptr<Collision>& record) {
            if (!record || !record->thisActor || !record->otherActor) return;
            if (!record->thisActor->handlesCollisions || !record->otherActor->handlesCollisions) return;
            lastCollided = record->otherActor;
            if (collisionListeners) Engine::invokeListeners2(collisionListeners, record);
            // A listener that switched the animation has replaced the shapes:
            // a contact that ended with them names shapes that are gone, so
            // it goes no further.
            if (!collisions || collisions->get(contact) != record) return;
            dispatchToEngine(engine, self(), record);
        });
    }
}

// ---- simple collision: tests -------------------------------------------------------------

std::shared_ptr<Actor> Actor::collide(int32_t group, double px, double py)
{
    auto g = engine ? engine->getGroup(group) : nullptr;
    _x = realX;
    _y = realY;
    resetReal(px, py);
    if (g) {
        for (const auto& b : g->list) {
            if (!b || b->recycled || !overlaps(*this, *b) || !b->collidable || b.get() == this) continue;
            if (_mask) {
                std::shared_ptr<Mask> m = b->_mask ? b->_mask : b->HITBOX;
                if (m && _mask->collide(*m)) {
                    colMask = m;
                    resetReal(_x, _y);
                    return b;
                }
            } else if (!b->_mask || (HITBOX && b->_mask->collide(*HITBOX))) {
                colMask = b->_mask;
                resetReal(_x, _y);
                return b;
            }
        }
    }
    resetReal(_x, _y);
    return nullptr;
}

void Actor::collideInto(int32_t group, double px, double py, std::vector<std::shared_ptr<Actor>>& list)
{
    auto g = engine ? engine->getGroup(group) : nullptr;
    _x = realX;
    _y = realY;
    resetReal(px, py);
    if (g) {
        for (const auto& b : g->list) {
            if (!b || b->recycled || !overlaps(*this, *b) || !b->collidable || b.get() == this) continue;
            bool hit;
            if (_mask) {
                std::shared_ptr<Mask> m = b->_mask ? b->_mask : b->HITBOX;
                hit = m && _mask->collide(*m);
            } else {
                hit = !b->_mask || (HITBOX && b->_mask->collide(*HITBOX));
            }
            if (hit && std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
        }
    }
    resetReal(_x, _y);
}

std::shared_ptr<Actor> Actor::collideTypes(const fw::Dynamic& types, double px, double py)
{
    const size_t n = collidedList.size();
    if (types.isString()) {
        collideInto(fw::parseInt(types.asString()), px, py, collidedList);
    } else {
        if (!HITBOX) return nullptr;
        const std::vector<int32_t> groups = HITBOX->collideTypes;
        for (int32_t g : groups)
            if (g != GameModel::REGION_ID) collideInto(g, px, py, collidedList);
    }
    return collidedList.size() > n ? collidedList.back() : nullptr;
}

std::shared_ptr<Actor> Actor::collideWith(const std::shared_ptr<Actor>& other, double px, double py)
{
    if (!other) return nullptr;
    _x = realX;
    _y = realY;
    resetReal(px, py);
    bool hit = false;
    if (overlaps(*this, *other) && collidable && other->collidable) {
        if (!_mask) {
            hit = !other->_mask || (HITBOX && other->_mask->collide(*HITBOX));
        } else {
            std::shared_ptr<Mask> m = other->_mask ? other->_mask : other->HITBOX;
            hit = m && _mask->collide(*m);
        }
    }
    resetReal(_x, _y);
    return hit ? other : nullptr;
}

// ---- simple collision: records ------------------------------------------------------------

void Actor::fillCollisionInfo(const std::shared_ptr<Collision>& record, const std::shared_ptr<Actor>& other,
                              double dx, double dy)
{
    if (!record || !other) return;
    if (other->isRegion) {
        enterRegion(other, self());
        return;
    }
    record->actorA = record->thisActor = self();
    record->actorB = record->otherActor = other;
    record->maskA = _mask;
    record->maskB = colMask;
    // An actor without a mask collides as its plain box, which is solid.
    record->solidCollision = (!_mask || _mask->solid) && (!colMask || colMask->solid);
    if (_mask) {
        if (auto last = _mask->getLastCheckedMask()) {
            record->groupA = last->groupID;
            record->groupB = last->lastColID;
        }
    }

    bool sensor = colMask && !colMask->solid;
    fw::Dynamic inner = Collision::collisionResponses->get(getGroupID());
    if (inner.kind() == fw::Kind::IntMap) {
        fw::Dynamic r = inner.asIntMap()->get(other->getGroupID());
        if (r.isString()) {
            sensor = r.asString() == "sensor";
            record->solidCollision = !sensor;
        }
    }

    if (colMask) {
        record->useBounds = true;
        record->bounds = colMask->lastBounds;
    }

    const bool otherIsTile = other->ID == kTileActorID;
    if (dx != 0) {
        record->thisFromLeft = otherIsTile ? dx < 0 : colX > other->colX;
        record->thisFromRight = otherIsTile ? dx > 0 : other->colX > colX;
        record->otherFromLeft = !record->thisFromLeft;
        record->otherFromRight = !record->thisFromRight;
        record->thisFromTop = record->thisFromBottom = record->otherFromTop = record->otherFromBottom = false;
    }
    if (dy != 0) {
        record->thisFromTop = otherIsTile ? dy < 0 : colY > other->colY;
        record->thisFromBottom = otherIsTile ? dy > 0 : other->colY > colY;
        record->otherFromTop = !record->thisFromTop;
        record->otherFromBottom = !record->thisFromBottom;
        record->thisFromLeft = record->thisFromRight = record->otherFromLeft = record->otherFromRight = false;
    }

    record->thisCollidedWithActor = true;
    record->thisCollidedWithTile = otherIsTile;
    record->thisCollidedWithSensor = sensor;
    record->thisCollidedWithTerrain = false;
    record->otherCollidedWithActor = true;
    record->otherCollidedWithTile = ID == kTileActorID;
    record->otherCollidedWithSensor = record->maskA && !record->maskA->solid;
    record->otherCollidedWithTerrain = false;
}

int32_t Actor::alreadyCollided(const Mask* maskA, const Mask* maskB)
{
    int32_t found = -1;
    if (!simpleCollisions) return found;
    simpleCollisions->forEach([&](int32_t key, const std::shared_ptr<Collision>& r) {
        if (found != -1 || !r) return;
        const Mask* a = r->maskA.get();
        const Mask* b = r->maskB.get();
        if ((a == maskA && b == maskB) || (a == maskB && b == maskA)) found = key;
    });
    return found;
}

std::shared_ptr<Collision> Actor::addCollision(const std::shared_ptr<Collision>& record)
{
    // A record that does not name both actors is never stored.
    if (!record || !simpleCollisions || !record->thisActor || !record->otherActor) return record;
    const int32_t k = alreadyCollided(record->maskA.get(), record->maskB.get());
    if (k != -1) {
        std::shared_ptr<Collision> old = simpleCollisions->get(k);
        if (auto twin = record->switchData(old ? old->getLinkedCollision() : nullptr)) twin->remove = false;
        record->remove = false;
        Collision::recycle(old);
        simpleCollisions->remove(k);
        simpleCollisions->set(k, record);
    } else {
        simpleCollisions->remove(collisionsCount);
        simpleCollisions->set(collisionsCount, record);
        ++collisionsCount;
    }
    return record;
}

void Actor::clearCollisionInfoList()
{
    if (collisionsCount <= 0 || !simpleCollisions) return;
    simpleCollisions->forEach([](int32_t, const std::shared_ptr<Collision>& r) {
        if (!r) return;
        r->remove = true;
        if (auto twin = r->getLinkedCollision()) twin->remove = true;
    });
}

void Actor::clearCollidedList()
{
    collidedList.clear();
    listChecked = 0;
}

std::shared_ptr<Collision> Actor::getAllCollisionInfo(double dx, double dy)
{
    std::shared_ptr<Collision> result;
    while (size_t(listChecked) < collidedList.size()) {
        std::shared_ptr<Actor> other = collidedList[size_t(listChecked)];
        auto record = Collision::get();
        colMask = other ? other->_mask : nullptr;
        fillCollisionInfo(record, other, dx, dy);
        if (!record->thisActor || !record->otherActor) {
            // A region was entered, or nothing was there: no collision to keep.
            Collision::recycle(record);
            ++listChecked;
            continue;
        }
        addCollision(record);
        if (!record->getLinkedCollision()) {
            auto twin = Collision::get();
            record->switchData(twin);
            other->addCollision(twin);
        }
        if (record->solidCollision) result = record;
        ++listChecked;
    }
    return result;
}

double Actor::adjustByWidth(bool right)
{
    const double w = cacheWidth;
    auto last = _mask ? _mask->getLastCheckedMask() : nullptr;
    auto* h = dynamic_cast<Hitbox*>(last.get());
    if (!h) return w / 2;
    return right ? w / 2 - (w - (h->_x + h->_width)) : w / 2 - h->_x;
}

double Actor::adjustByHeight(bool bottom)
{
    const double hgt = cacheHeight;
    auto last = _mask ? _mask->getLastCheckedMask() : nullptr;
    auto* h = dynamic_cast<Hitbox*>(last.get());
    if (!h) return hgt / 2;
    return bottom ? hgt / 2 - (hgt - (h->_y + h->_height)) : hgt / 2 - h->_y;
}

} // namespace brisane
