#pragma once
// The engine's physics world: a Box2D world with the engine's contact
// filter (collision groups), contact listener (the actors' contact tables),
// destruction listener, a static ground body, and the screen bounds.
//
// Before each Box2D step the world runs its seed pass over the body list,
// newest body first:
//   - an inactive body that is not always active is switched on (enabled and
//     woken) when its image box reaches the bounds on all four sides;
//   - an awake, active, unpaused, non-static body that is not always active
//     is switched off (put to sleep, then disabled, which ends its contacts)
//     when its box lies outside the bounds, unless the island of a body met
//     earlier in the pass takes it in (it touches, or is jointed to, such a
//     body);
//   - a paused body starts no island of its own: it is held asleep until it
//     is unpaused (its velocities are kept and given back), and Box2D's island
//     search still takes it in, and wakes it, when a moving body reaches it.
// Bodies of recycled actors are left switched off. Gravity per body follows
// its ignore-gravity flag (B2Body). Sleeping is not allowed unless asked for,
// warm starting is on and continuous physics off until switched on.
//
// Lengths are physics units (pixels / Engine::physicsScale), y pointing down.
// Bodies and fixtures are made and destroyed through this class and B2Fixture
// so that their engine records live exactly as long as they do; each body is
// destroyed once, by its actor or by the world's clean-up.

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/B2ContactFilter.h"
#include "engine/physics/B2ContactListener.h"

class b2Body;
class b2Draw;
class b2Joint;

namespace brisane {

class Actor;
class B2Body;
struct B2BodyDef;

class PhysicsWorld {
public:
    // The engine steps the world by this many seconds, always; damping is
    // exact for it (B2Body::setLinearDamping).
    static constexpr double FIXED_STEP = 0.01;
    // Coordinates (physics units) the world takes: finite and at most this
    // far from the origin. Box2D stops the program on a body placed at a
    // number that is not finite as a float, and its precision breaks down
    // long before the largest floats; this is far outside any scene.
    static constexpr double MAX_COORDINATE = 1.0e6;
    static bool usableCoordinate(double v) { return std::isfinite(v) && std::fabs(v) <= MAX_COORDINATE; }

    PhysicsWorld(const b2Vec2& gravity, bool allowSleep);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The Box2D world, for queries, ray casts and joints.
    b2World& b2() { return world_; }
    const b2World& b2() const { return world_; }

    // Creates a body owned by `owner` (may be null) with its record: group,
    // ignore-gravity switch and damping (as B2Body::setLinearDamping) from
    // the definition; null inside a step. A position that is not a usable
    // coordinate, or an angle or velocity that is not finite, throws a
    // ScriptError (Box2D would stop the program).
    b2Body* createBody(const B2BodyDef& def, Actor* owner = nullptr);
    // Destroys a body and its records (fixtures included; joints go and are
    // dropped from the engine's table). Nothing for null or inside a step.
    static void destroyBody(b2Body* body);
    // Destroys every joint and body but the ground body; the owners of the
    // bodies forget them (scene clean-up).
    void destroyAllJointsAndBodies();

    // The screen bounds in physics units. getScreenBounds gives the world's
    // own box, which the engine rewrites in place every step. Until bounds
    // are set no body is switched on or off.
    void setScreenBounds(const b2AABB& bounds);
    b2AABB& getScreenBounds() { return bounds_; }
    bool hasScreenBounds() const { return hasBounds_; }

    // The seed pass, then one Box2D step of `dt` seconds.
    void step(double dt, int velocityIterations, int positionIterations);
    void clearForces() { world_.ClearForces(); }
    void setDebugDraw(b2Draw* draw) { world_.SetDebugDraw(draw); }
    void drawDebugData() { world_.DebugDraw(); }
    b2Body* getGroundBody() { return ground_; }

    void setContinuousPhysics(bool on) { world_.SetContinuousPhysics(on); }
    void setWarmStarting(bool on) { world_.SetWarmStarting(on); }
    void setAllowSleep(bool on) { world_.SetAllowSleeping(on); }
    void setGravity(const b2Vec2& gravity) { world_.SetGravity(gravity); }

    B2ContactListener& contactListener() { return listener_; }

private:
    class Destruction : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture* fixture) override;
    };

    // Removes a joint from the engine's joint table.
    static void dropJoint(b2Joint* joint);
    // Destroys a body and frees its record; returns false inside a step.
    static bool destroyOne(b2Body* body);
    void seedPass();
    // Whether the island of a body met earlier in this pass reaches `body`;
    // when it does, every body of that island is marked as taken.
    bool takenByIsland(b2Body* body);
    static void hold(b2Body* body, B2Body& record);
    static void release(b2Body* body, B2Body& record);

    // The listeners outlive the Box2D world, which is destroyed first.
    B2ContactFilter filter_;
    B2ContactListener listener_;
    Destruction destruction_;
    b2World world_;
    b2Body* ground_ = nullptr;
    b2AABB bounds_{};
    bool hasBounds_ = false;
    uint32_t pass_ = 0;
    uint32_t search_ = 0;
    std::vector<b2Body*> stack_, reached_; // scratch of takenByIsland
};

} // namespace brisane
