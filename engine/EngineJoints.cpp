// Engine: joints between bodies, their registry and the scene's joints.

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/JointDef.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {

b2Vec2 vec(double x, double y) { return b2Vec2(float(x), float(y)); }

// The point a stick or sliding joint holds a static body of an actor by: the
// centre of the actor's box, (half its width, half its height) on the body.
bool staticActorPoint(b2Body* body, b2Vec2& local)
{
    if (body->GetType() != b2_staticBody) return false;
    auto actor = B2Body::actorOf(body);
    if (!actor) return false;
    local = vec(actor->getPhysicsWidth() * 0.5, actor->getPhysicsHeight() * 0.5);
    return true;
}

} // namespace

Engine::~Engine()
{
    // Destroying the world drops each of its joints from `joints`, which
    // would already be gone if the world went with the other members.
    world.reset();
}

// ---- IDs ------------------------------------------------------------------------------

int Engine::getJointID(const b2Joint* joint)
{
    return joint ? int(int32_t(intptr_t(const_cast<b2Joint*>(joint)->GetUserData().pointer))) : -1;
}

void Engine::setJointID(b2Joint* joint, int ID)
{
    if (joint) joint->GetUserData().pointer = uintptr_t(intptr_t(ID));
}

namespace {
// Puts a newly created joint under `jointID`, or under a new ID for -1.
b2Joint* registered(Engine& e, b2Joint* joint, int jointID)
{
    if (!joint) return nullptr;
    if (jointID == -1) {
        e.addJoint(joint);
    } else {
        e.joints[jointID] = joint;
        Engine::setJointID(joint, jointID);
    }
    return joint;
}

// Whether a joint can be made between the two bodies now.
bool canJoin(Engine& e, b2Body* one, b2Body* two)
{
    return e.world && one && two && one != two && !e.world->b2().IsLocked();
}
} // namespace

void Engine::addJoint(b2Joint* joint)
{
    if (!joint) return;
    const int ID = nextJointID();
    setJointID(joint, ID);
    joints[ID] = joint;
}

b2Joint* Engine::getJoint(int ID)
{
    auto it = joints.find(ID);
    return it == joints.end() ? nullptr : it->second;
}

void Engine::destroyJoint(b2Joint* joint)
{
    if (!joint || !world || world->b2().IsLocked()) return;
    // Only a joint the world still has: a stale one (destroyed before, or
    // with its body) is not touched.
    b2Joint* j = world->b2().GetJointList();
    while (j && j != joint) j = j->GetNext();
    if (!j) return;
    // The entry under its ID, when it is this joint (another may have
    // replaced it there).
    if (auto it = joints.find(getJointID(joint)); it != joints.end() && it->second == joint) joints.erase(it);
    world->b2().DestroyJoint(joint);
}

int Engine::nextJointID()
{
    int top = -1;
    for (const auto& [key, joint] : joints)
        if (joint) top = std::max(top, getJointID(joint));
    return top + 1;
}

void Engine::enableGlobalSleeping()
{
    if (world) world->setAllowSleep(true);
}

void Engine::disableGlobalSleeping()
{
    if (world) world->setAllowSleep(false);
}

// ---- creation ------------------------------------------------------------------------------

b2Joint* Engine::createStickJoint(b2Body* one, b2Body* two, int jointID, bool collide, double damping,
                                  double frequency)
{
    if (!canJoin(*this, one, two)) return nullptr;
    b2Vec2 a1 = one->GetLocalCenter(), a2 = two->GetLocalCenter();
    staticActorPoint(one, a1);
    staticActorPoint(two, a2);

    b2DistanceJointDef def;
    def.Initialize(one, two, one->GetWorldPoint(a1), two->GetWorldPoint(a2));
    def.collideConnected = collide;
    // A frequency above 0 makes the stick a spring around its length, free
    // of hard limits; 0 (or bodies without mass) keeps it rigid.
    if (frequency > 0) {
        b2LinearStiffness(def.stiffness, def.damping, float(frequency), float(damping), one, two);
        if (def.stiffness > 0) {
            def.minLength = 0;
            def.maxLength = FLT_MAX;
        }
    }
    return registered(*this, world->b2().CreateJoint(&def), jointID);
}

b2Joint* Engine::createCustomStickJoint(b2Body* one, double x1, double y1, b2Body* two, double x2, double y2)
{
    if (!canJoin(*this, one, two)) return nullptr;
    const b2Vec2 p1 = one->GetWorldPoint(vec(toPhysicalUnits(x1), toPhysicalUnits(y1)));
    const b2Vec2 p2 = two->GetWorldPoint(vec(toPhysicalUnits(x2), toPhysicalUnits(y2)));
    b2DistanceJointDef def;
    def.Initialize(one, two, p1, p2);
    return registered(*this, world->b2().CreateJoint(&def), -1);
}

b2Joint* Engine::createHingeJoint(b2Body* one, b2Body* two, const b2Vec2* point, int jointID, bool collide,
                                  bool limit, bool motor, double lower, double upper, double torque, double speed)
{
    if (!two && world) two = world->getGroundBody();
    if (!canJoin(*this, one, two)) return nullptr;
    const b2Vec2 anchor = point ? vec(toPhysicalUnits(point->x), toPhysicalUnits(point->y)) : one->GetLocalCenter();

    b2RevoluteJointDef def;
    def.bodyA = one;
    def.bodyB = two;
    def.localAnchorA = anchor;
    def.localAnchorB = two->GetLocalPoint(one->GetWorldPoint(anchor));
    def.lowerAngle = float(lower);
    def.upperAngle = float(upper);
    def.collideConnected = collide;
    def.maxMotorTorque = float(torque);
    def.enableLimit = limit;
    def.enableMotor = motor;
    def.motorSpeed = float(speed);
    return registered(*this, world->b2().CreateJoint(&def), jointID);
}

b2Joint* Engine::createSlidingJoint(b2Body* one, b2Body* two, const b2Vec2* axis, int jointID, bool collide,
                                    bool limit, bool motor, double lower, double upper, double force, double speed)
{
    if (!two && world) two = world->getGroundBody();
    if (!canJoin(*this, one, two)) return nullptr;
    b2Vec2 direction(1, 0);
    if (axis && axis->IsValid() && axis->LengthSquared() > 0) direction = *axis;
    direction.Normalize();

    b2Vec2 anchor = one->GetWorldCenter();
    if (b2Vec2 local; staticActorPoint(one, local)) anchor = one->GetWorldPoint(local);

    // Box2D stops the program on limits out of order: NaN counts as 0 and
    // the two are put in order.
    if (std::isnan(lower)) lower = 0;
    if (std::isnan(upper)) upper = 0;
    if (lower > upper) std::swap(lower, upper);

    b2PrismaticJointDef def;
    def.Initialize(one, two, anchor, direction);
    def.collideConnected = collide;
    def.enableLimit = limit;
    def.enableMotor = motor;
    def.lowerTranslation = float(toPhysicalUnits(lower));
    def.upperTranslation = float(toPhysicalUnits(upper));
    def.maxMotorForce = float(force);
    def.motorSpeed = float(toPhysicalUnits(speed));
    return registered(*this, world->b2().CreateJoint(&def), jointID);
}

// ---- scene loading ---------------------------------------------------------------------------

void Engine::loadJoints()
{
    if (NO_PHYSICS || !scene || !world) return;
    for (const auto& [key, def] : scene->joints) {
        if (!def) continue;
        auto bodyOf = [&](int actorID) -> b2Body* {
            auto actor = getActor(actorID);
            return actor ? actor->body : nullptr;
        };
        b2Body* one = bodyOf(def->actor1);
        const bool toGround = def->kind != JointDef::Kind::Stick && def->actor2 == -1;
        b2Body* two = toGround ? world->getGroundBody() : bodyOf(def->actor2);
        if (!one || !two) {
            fw::trace(fw::Pos{"Engine", 1468}, "Joint " + std::to_string(def->ID) + " skipped: actor " +
                                                   std::to_string(one ? def->actor2 : def->actor1) +
                                                   " has no physics body.");
            continue;
        }
        switch (def->kind) {
        case JointDef::Kind::Stick:
            // A scene's stick is rigid: its stored spring values are not used.
            createStickJoint(one, two, def->ID, def->collideConnected);
            break;
        case JointDef::Kind::Hinge: {
            b2Vec2 anchor = one->GetLocalCenter();
            anchor *= float(physicsScale);
            createHingeJoint(one, two, &anchor, def->ID, def->collideConnected, def->enableLimit, def->enableMotor,
                             def->lower, def->upper, def->maxMotor, -def->motorSpeed);
            break;
        }
        case JointDef::Kind::Sliding: {
            const b2Vec2 axis = vec(def->axisX, def->axisY);
            createSlidingJoint(one, two, &axis, def->ID, def->collideConnected, def->enableLimit, def->enableMotor,
                               def->lower, def->upper, def->maxMotor, def->motorSpeed);
            break;
        }
        }
    }
}

} // namespace brisane
