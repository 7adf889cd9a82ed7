#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2Fixture.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/ScriptError.h"

namespace brisane {

PhysicsWorld::PhysicsWorld(const b2Vec2& gravity, bool allowSleep) : world_(gravity)
{
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&listener_);
    world_.SetDestructionListener(&destruction_);
    world_.SetAllowSleeping(allowSleep);
    world_.SetWarmStarting(true);
    world_.SetContinuousPhysics(false);
    ground_ = createBody(B2BodyDef{});
}

PhysicsWorld::~PhysicsWorld()
{
    destroyAllJointsAndBodies();
    destroyOne(ground_);
    ground_ = nullptr;
}

// ---- bodies ----------------------------------------------------------------------------

b2Body* PhysicsWorld::createBody(const B2BodyDef& def, Actor* owner)
{
    if (world_.IsLocked()) return nullptr;
    // Security check: Box2D stops the program on a body whose position,
    // angle or velocities are not finite. The engine's callers check what
    // scripts and files give them; this is the last guard.
    if (!usableCoordinate(def.position.x) || !usableCoordinate(def.position.y) || !std::isfinite(def.angle) ||
        !def.linearVelocity.IsValid() || !std::isfinite(def.angularVelocity))
        throw fw::ScriptError("A body at (" + fw::formatFloat(def.position.x) + ", " + fw::formatFloat(def.position.y) +
                              ") is not one the physics world can take");
    auto* record = new B2Body;
    if (owner) record->actor = std::static_pointer_cast<Actor>(owner->weak_from_this().lock());
    record->groupID = def.groupID;
    b2BodyDef d = def;
    if (def.ignoreGravity) {
        record->flags |= B2Body::e_ignoreGravityFlag;
        d.gravityScale = 0;
    }
    record->linearDamping = def.linearDamping;
    record->angularDamping = def.angularDamping;
    d.linearDamping = B2Body::solverDamping(def.linearDamping);
    d.angularDamping = B2Body::solverDamping(def.angularDamping);
    d.userData.pointer = reinterpret_cast<uintptr_t>(record);
    return world_.CreateBody(&d);
}

bool PhysicsWorld::destroyOne(b2Body* body)
{
    if (!body) return true;
    b2World* world = body->GetWorld();
    if (world->IsLocked()) return false;
    B2Body* record = B2Body::of(body);
    // Box2D ends the body's touching contacts, says goodbye to its joints and
    // fixtures (the destruction listener drops them), then frees the body.
    world->DestroyBody(body);
    delete record;
    return true;
}

void PhysicsWorld::destroyBody(b2Body* body) { destroyOne(body); }

void PhysicsWorld::destroyAllJointsAndBodies()
{
    if (world_.IsLocked()) return;
    while (b2Joint* j = world_.GetJointList()) {
        dropJoint(j);
        world_.DestroyJoint(j);
    }
    for (b2Body* b = world_.GetBodyList(); b;) {
        b2Body* next = b->GetNext();
        if (b != ground_) {
            if (auto owner = B2Body::actorOf(b); owner && owner->body == b) owner->body = nullptr;
            destroyOne(b);
        }
        b = next;
    }
}

void PhysicsWorld::dropJoint(b2Joint* joint)
{
    const auto& engine = Engine::engine;
    if (!engine) return;
    for (auto it = engine->joints.begin(); it != engine->joints.end();)
        it = it->second == joint ? engine->joints.erase(it) : std::next(it);
}

void PhysicsWorld::Destruction::SayGoodbye(b2Joint* joint) { dropJoint(joint); }
void PhysicsWorld::Destruction::SayGoodbye(b2Fixture* fixture) { B2Fixture::release(fixture); }

// ---- stepping ----------------------------------------------------------------------------

void PhysicsWorld::setScreenBounds(const b2AABB& bounds)
{
    bounds_ = bounds;
    hasBounds_ = true;
}

void PhysicsWorld::step(double dt, int velocityIterations, int positionIterations)
{
    if (world_.IsLocked()) return;
    seedPass();
    world_.Step(float(dt), velocityIterations, positionIterations);
}

void PhysicsWorld::hold(b2Body* body, B2Body& record)
{
    record.heldVelocity = body->GetLinearVelocity();
    record.heldAngularVelocity = body->GetAngularVelocity();
    record.held = true;
    body->SetAwake(false);
}

void PhysicsWorld::release(b2Body* body, B2Body& record)
{
    record.held = false;
    if (body->IsAwake()) return; // something woke it since: its velocities are current
    body->SetAwake(true);
    body->SetLinearVelocity(record.heldVelocity);
    body->SetAngularVelocity(record.heldAngularVelocity);
}

void PhysicsWorld::seedPass()
{
    ++pass_;
    const b2Vec2 lo = bounds_.lowerBound;
    const b2Vec2 hi = bounds_.upperBound;
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        B2Body* r = B2Body::of(b);
        if (!r) continue; // a body made without a record is Box2D's alone
        const bool paused = (r->flags & B2Body::e_pausedFlag) != 0;
        if (r->held && !paused) release(b, *r);
        if (r->islandStamp == pass_) continue; // an earlier body's island took it

        const bool switchable = hasBounds_ && (r->flags & B2Body::e_alwaysActiveFlag) == 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        if (switchable) {
            const b2Vec2& p = b->GetPosition();
            left = p.x + r->origin.x;
            top = p.y + r->origin.y;
            right = left + r->size.x;
            bottom = top + r->size.y;
        }
        if (switchable && !b->IsEnabled() && right >= lo.x && bottom >= lo.y && left <= hi.x && top <= hi.y) {
            // A recycled actor's body rests until the actor is reused.
            auto owner = r->actor.lock();
            if (!owner || !owner->recycled) {
                b->SetEnabled(true);
                b->SetAwake(true);
            }
        }
        if (!b->IsAwake() || !b->IsEnabled()) continue;
        const bool isStatic = b->GetType() == b2_staticBody;
        if (paused) {
            if (!isStatic) hold(b, *r);
            continue;
        }
        if (isStatic) continue;
        if (switchable && (right <= lo.x || bottom <= lo.y || left >= hi.x || top >= hi.y)) {
            if (!takenByIsland(b)) {
                b->SetAwake(false);
                b->SetEnabled(false);
                b->SetAwake(false); // destroying a touching contact wakes its bodies
            }
            continue;
        }
        r->islandStamp = pass_; // it starts an island
    }
}

bool PhysicsWorld::takenByIsland(b2Body* body)
{
    // Box2D grows an island from its seed through touching, enabled,
    // non-sensor contacts and through joints to enabled bodies, stopping at
    // static bodies. The body is taken when its island holds a seed of this
    // pass, or a body such a seed took.
    ++search_;
    bool taken = false;
    stack_.clear();
    reached_.clear();
    auto visit = [&](b2Body* b) {
        if (b->GetType() == b2_staticBody) return;
        B2Body* r = B2Body::of(b);
        if (!r || r->visitStamp == search_) return;
        r->visitStamp = search_;
        if (r->islandStamp == pass_) taken = true;
        stack_.push_back(b);
    };
    visit(body);
    while (!stack_.empty()) {
        b2Body* b = stack_.back();
        stack_.pop_back();
        reached_.push_back(b);
        for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
            const b2Contact* c = ce->contact;
            if (!c->IsEnabled() || !c->IsTouching()) continue;
            if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
            visit(ce->other);
        }
        for (b2JointEdge* je = b->GetJointList(); je; je = je->next)
            if (je->other->IsEnabled()) visit(je->other);
    }
    if (taken)
        for (b2Body* b : reached_) B2Body::of(b)->islandStamp = pass_;
    return taken;
}

} // namespace brisane
