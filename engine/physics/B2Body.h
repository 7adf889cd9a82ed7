#pragma once
// The engine's additions to a Box2D body, kept in a record that the body's
// user data points at: the owning actor, the collision group, the box around
// the actor's image that the world compares with the screen bounds, the
// ignore-gravity, always-active and paused flags, and the damping asked for.
//
// Records are made by PhysicsWorld::createBody and freed with the body
// (PhysicsWorld::destroyBody, or the world's clean-up). A body made by other
// means has no record and reads as the defaults.
//
// The operations are static and take the Box2D body, so that callers never
// touch the record's layout; the world's seed pass reads the fields directly.

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <cstdint>
#include <memory>

namespace brisane {

class Actor;

class B2Body {
public:
    // Bits of `flags`; 64 is not used.
    static constexpr uint32_t e_ignoreGravityFlag = 128;
    static constexpr uint32_t e_alwaysActiveFlag = 256;
    static constexpr uint32_t e_pausedFlag = 512;
    static constexpr int32_t DEFAULT_GROUP = 3; // the actors' group

    std::weak_ptr<Actor> actor;     // the owner, empty for the ground body
    int32_t groupID = DEFAULT_GROUP;
    b2Vec2 origin{0, 0};            // body position to the image box's top-left corner
    b2Vec2 size{0, 0};              // width and height of the image box
    uint32_t flags = 0;
    double linearDamping = 0;       // as asked for (see setLinearDamping)
    double angularDamping = 0;

    // Seed pass bookkeeping (PhysicsWorld).
    uint32_t islandStamp = 0;       // the pass in which an island took the body
    uint32_t visitStamp = 0;        // the last search that reached the body
    bool held = false;              // put to sleep because it is paused
    b2Vec2 heldVelocity{0, 0};      // its velocities when it was put to sleep
    float heldAngularVelocity = 0;

    // The record of a body, or null.
    static B2Body* of(const b2Body* body);
    // The actor that owns the body, or null.
    static std::shared_ptr<Actor> actorOf(const b2Body* body);
    // The body's collision group (DEFAULT_GROUP without a record).
    static int32_t groupIDOf(const b2Body* body);

    static void setPaused(b2Body* body, bool paused);
    static bool isPaused(const b2Body* body);
    // Gravity stays off while the flag is set (the body's gravity scale is 0).
    static void setIgnoreGravity(b2Body* body, bool ignore);
    static bool isIgnoringGravity(const b2Body* body);
    static void setAlwaysActive(b2Body* body, bool always);
    static bool isAlwaysActive(const b2Body* body);

    // Moves the body to `position` keeping its angle; ignored inside a step.
    static void setPositionFast(b2Body* body, const b2Vec2& position);
    // Damping c takes a share h * c of the velocity away in each step of h
    // seconds (none below 0, all of it from 1 / h up). Box2D divides the
    // velocity by 1 + h * c' instead, so the body is handed the c' that gives
    // the same factor for the engine's fixed step (PhysicsWorld::FIXED_STEP).
    static void setLinearDamping(b2Body* body, double damping);
    static void setAngularDamping(b2Body* body, double damping);
    static double getLinearDamping(const b2Body* body);
    static double getAngularDamping(const b2Body* body);
    // The value handed to Box2D for damping c.
    static float solverDamping(double damping);

    // Friction (restitution) of every fixture of the body, sensors included;
    // the friction also holds at once for the contacts the body already has.
    static void setFriction(b2Body* body, double friction);
    static void setBounciness(b2Body* body, double bounciness);

    // Whether Box2D, working the body's mass out again from its fixtures
    // (less `without`, and with `with` of `density` in front, where Box2D
    // puts a new fixture), finds what it requires: every polygon that has
    // mass has an area, and a dynamic body free to turn (`fixedRotation`
    // false) keeps a rotational inertia above 0 about its centre of mass.
    // It stops the program otherwise. Shapes far from the body's origin next
    // to their size lose that inertia to float rounding (a 1-pixel box 10,000
    // pixels away is enough), so Box2D's float arithmetic is repeated step by
    // step here.
    static bool massHolds(const b2Body* body, bool fixedRotation, const b2Fixture* without = nullptr,
                          const b2Shape* with = nullptr, float density = 0);
    // Whether Box2D takes `mass` as the body's mass data.
    static bool massDataHolds(const b2Body* body, const b2MassData& mass);
    // Gives the body `mass` when Box2D takes it; false (nothing changed)
    // otherwise, or without a body.
    static bool setMassData(b2Body* body, const b2MassData& mass);

private:
    static void setFlag(b2Body* body, uint32_t flag, bool on);
    static bool hasFlag(const b2Body* body, uint32_t flag);
};

} // namespace brisane
