// Actor: position, motion, angles, body creation and properties, shapes.

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
constexpr double kDegToRad = 0.01745329251994278;
constexpr double kRadToDeg = 57.29577951308402;

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
// give -3.
double nearest(double v) { return std::floor(v + 0.5); }

b2Vec2 vec(double x, double y) { return b2Vec2(float(x), float(y)); }
} // namespace

// ---- body creation -------------------------------------------------------------

b2World* Actor::physicsWorld() const
{
    // Bodies live in the engine's physics world; without one (scenes without
    // physics, tests) actors in mode 0 have no body.
    return engine && engine->world ? &engine->world->b2() : nullptr;
}

// The definition is kept even when there is no world, in which case body stays as it was. Sleeping
// is switched off on the caller's own definition, since def is shared and not copied here.
void Actor::initFromBody(const std::shared_ptr<B2BodyDef>& def)
{
    if (!def) return;
    def->allowSleep = false;
    bodyDef = def;
    if (engine && engine->world) body = engine->world->createBody(*def, this);
}

// Builds the definition from the actor's current x and y, in pixels, then the body, then its
// fixtures. Without a world, only the definition is made. A shape argument that is neither a list
// nor a single shape, or is a null shape, gives a body without fixtures.
void Actor::initBody(int32_t group, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                     const ShapeArg& shape)
{
    auto def = std::make_shared<B2BodyDef>();
    def->groupID = group;
    def->position = vec(Engine::toPhysicalUnits(x), Engine::toPhysicalUnits(y));
    def->angle = 0;
    def->fixedRotation = !canRotate;
    def->allowSleep = false;
    // Stationary wins when both flags are set; a body with neither flag is dynamic.
    def->type = isStationary ? b2_staticBody : isKinematic ? b2_kinematicBody : b2_dynamicBody;
    bodyDef = def;

    if (!engine || !engine->world) return;
    body = engine->world->createBody(*def, this);
    if (!body) return;

    // A list of shapes is terrain: solid, of the terrain group. One shape
    // takes the body's group and may be a sensor.
    auto addFixture = [&](const b2Shape& s, bool sensor, int32_t fixtureGroup) {
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 1;
        fd.density = 0.1f;
        fd.restitution = 0;
        fd.isSensor = sensor;
        B2Fixture::create(body, fd, fixtureGroup);
    };
    // In this branch isSensor has no effect: each shape of the list is made solid. Null entries
    // are passed over.
    if (auto* list = std::get_if<std::vector<PhysicsShape>>(&shape)) {
        for (const auto& s : *list)
            if (s) addFixture(*s, false, GameModel::TERRAIN_ID);
    } else if (auto* one = std::get_if<PhysicsShape>(&shape)) {
        if (*one) addFixture(**one, isSensor, GameModel::INHERIT_ID);
    }
}

// ---- position ------------------------------------------------------------------

double Actor::getX(bool round)
{
    double v;
    if (!Engine::NO_PHYSICS && (isRegion || isTerrainRegion) && body) {
        v = Engine::toPixelUnits(body->GetPosition().x) - cacheWidth * 0.5;
        if (physicsMode != 0) v = realX - std::floor(cacheWidth * 0.5) - currOffset.x;
    } else if (!Engine::NO_PHYSICS && physicsMode == 0 && body) {
        // The body's position marks the actor's middle, shifted by the origin offset, so half the
        // width and the offset come off to reach the left edge. The half is floored to whole
        // pixels: a 33 pixel wide actor with its body at 100 and no offset gives 100 - 16 = 84.
        // The region case above takes the exact half instead and leaves the offset out, giving
        // 83.5.
        v = Engine::toPixelUnits(body->GetPosition().x) - std::floor(cacheWidth * 0.5) - currOffset.x;
    } else {
        v = realX - std::floor(cacheWidth * 0.5) - currOffset.x;
    }
    return round ? nearest(v) : v;
}

// Works as getX does, on the vertical axis: regions use the exact half height, other actors the
// floored half and the origin offset. Actors without a body, or outside mode 0, are read from
// realY.
double Actor::getY(bool round)
{
    double v;
    if (!Engine::NO_PHYSICS && (isRegion || isTerrainRegion) && body) {
        v = Engine::toPixelUnits(body->GetPosition().y) - cacheHeight * 0.5;
        if (physicsMode != 0) v = realY - std::floor(cacheHeight * 0.5) - currOffset.y;
    } else if (!Engine::NO_PHYSICS && physicsMode == 0 && body) {
        v = Engine::toPixelUnits(body->GetPosition().y) - std::floor(cacheHeight * 0.5) - currOffset.y;
    } else {
        v = realY - std::floor(cacheHeight * 0.5) - currOffset.y;
    }
    return round ? nearest(v) : v;
}

// With a body this is the centre of mass, not the body's position, so fixtures placed off centre
// move the result. That value is rounded to a whole pixel; the one from realX is not.
double Actor::getXCenter()
{
    if (physicsMode == 0 && body) return nearest(Engine::toPixelUnits(body->GetWorldCenter().x) - currOffset.x);
    return realX - currOffset.x;
}

double Actor::getYCenter()
{
    if (physicsMode == 0 && body) return nearest(Engine::toPixelUnits(body->GetWorldCenter().y) - currOffset.y);
    return realY - currOffset.y;
}

// HUD actors do not move with the camera, so their position is already a screen position. For the
// others the camera is divided by SCALE first, to be in the same units as getX.
double Actor::getScreenX() { return isHUD ? getX(true) : getX(true) + Engine::cameraX / Engine::SCALE; }

double Actor::getScreenY() { return isHUD ? getY(true) : getY(true) + Engine::cameraY / Engine::SCALE; }

double Actor::getWidth() { return cacheWidth; }
double Actor::getHeight() { return cacheHeight; }
double Actor::getPhysicsWidth() { return cacheWidth / Engine::physicsScale; }
double Actor::getPhysicsHeight() { return cacheHeight / Engine::physicsScale; }

void Actor::setX(double px, bool resetSpeed, bool noCollision)
{
    // Reverses the sum in getX: the caller gives the left edge, while realX and the body hold the
    // origin point. For a width of 33 and no offset, px 84 becomes 16 + 84 = 100, which getX reads
    // back as 84.
    const double tx = std::floor(cacheWidth * 0.5) + px + currOffset.x;
    if (physicsMode == 1) {
        // A null value in place of the groups asks for a move without collision groups. It is used
        // when the caller rules collisions out or the actor has no continuous collision.
        const fw::Dynamic groups = continuousCollision && !noCollision ? groupsToCollideWith : fw::Dynamic();
        moveActorBy(tx - realX, 0, groups, false);
    } else if (physicsMode == 2) {
        resetReal(tx, realY);
    } else if (body) {
        const double bx = (isRegion || isTerrainRegion) ? px : tx;
        // The body's own y is passed back unchanged, without a trip through pixels, so moving on
        // one axis causes no drift on the other.
        dummy = vec(Engine::toPhysicalUnits(bx), body->GetPosition().y);
        body->SetTransform(dummy, body->GetAngle());
        // Clears the velocity on both axes, although only x was set.
        if (resetSpeed) body->SetLinearVelocity(zero);
    }
    updateMatrix = true;
    if (snapOnSet) {
        drawX = realX;
        drawY = realY;
    }
}

// The vertical twin of setX, with the same three modes. A change to one nearly always belongs in
// the other; here x is the axis carried over unchanged.
void Actor::setY(double py, bool resetSpeed, bool noCollision)
{
    const double ty = std::floor(cacheHeight * 0.5) + py + currOffset.y;
    if (physicsMode == 1) {
        const fw::Dynamic groups = continuousCollision && !noCollision ? groupsToCollideWith : fw::Dynamic();
        moveActorBy(0, ty - realY, groups, false);
    } else if (physicsMode == 2) {
        resetReal(realX, ty);
    } else if (body) {
        const double by = (isRegion || isTerrainRegion) ? py : ty;
        dummy = vec(body->GetPosition().x, Engine::toPhysicalUnits(by));
        body->SetTransform(dummy, body->GetAngle());
        if (resetSpeed) body->SetLinearVelocity(zero);
    }
    updateMatrix = true;
    if (snapOnSet) {
        drawX = realX;
        drawY = realY;
    }
}

void Actor::setLocation(double px, double py)
{
    // In mode 1 the moves below are relative to realX and realY, so these are placed first. At
    // width 32 without offset, px 100 sets realX to 100, then setX moves by 116 - 100 = 16 to
    // reach the origin point. Velocity is kept and no collision groups are passed.
    realX = px;
    realY = py;
    setX(px, false, true);
    setY(py, false, true);
}

// In mode 0 both actors need a body, and this body's position is set onto the other's centre of
// mass with its angle kept. In the other modes the step is the distance from realX and realY to
// the other's centre, moved without collision groups, and the other may be in any mode.
void Actor::follow(Actor* other)
{
    if (!other) return;
    if (physicsMode == 0) {
        if (body && other->body) body->SetTransform(other->body->GetWorldCenter(), body->GetAngle());
        return;
    }
    moveActorBy(other->getXCenter() - realX, other->getYCenter() - realY, fw::Dynamic(), false);
}

void Actor::followWithOffset(Actor* other, int32_t offsetX, int32_t offsetY)
{
    if (!other) return;
    if (physicsMode == 0) {
        if (!body || !other->body) return;
        b2Vec2 p = other->body->GetWorldCenter();
        // Offsets come in pixels, while the body's position is in physical units. p is a copy, so
        // the other body does not move.
        p.x += float(Engine::toPhysicalUnits(offsetX));
        p.y += float(Engine::toPhysicalUnits(offsetY));
        body->SetTransform(p, body->GetAngle());
        return;
    }
    moveActorBy(other->getXCenter() + offsetX - realX, other->getYCenter() + offsetY - realY, fw::Dynamic(), false);
}

// Changes the point the actor turns about and shifts its position to match, so that the picture
// stays where it is. ox and oy count from the top left corner; currOffset holds the same point
// counted from the middle.
void Actor::setOriginPoint(int32_t ox, int32_t oy)
{
    // The move is worked out in pixels and doubles; only a body's position
    // goes through the physics library's floats.
    const bool onBody = physicsMode == 0 && body;
    double px = onBody ? Engine::toPixelUnits(body->GetPosition().x) : realX;
    double py = onBody ? Engine::toPixelUnits(body->GetPosition().y) : realY;
    const fw::Point old = currOffset;
    const double angle = getAngle();
    // The cast drops the fraction, so a turn of less than one degree either way counts as none and
    // skips the correction below.
    const bool rotated = int32_t(angle * kRadToDeg) != 0;
    // Truncates towards zero: at width 33 and ox 10, 10 - 16.5 = -6.5 becomes -6.
    const int32_t offX = int32_t(ox - cacheWidth * 0.5);
    const int32_t offY = int32_t(oy - cacheHeight * 0.5);
    if ((int32_t(currOffset.x) != offX || int32_t(currOffset.y) != offY) && rotated) {
        // p1 and p2 are where the turned picture's middle falls under the old and new origin, and
        // their difference is the correction. Take 32 by 32 at 90 degrees, going from origin (16,
        // 16) to (0, 0): p1 is (16, 16), p2 is (-16, 16), so px gains 32. The offset change of -16
        // on each axis then leaves a net (16, -16), which is where the turned corner lies from the
        // middle.
        const double a1 = std::atan2(-currOffset.y, -currOffset.x) + angle;
        const double r1 = std::hypot(currOffset.x, currOffset.y);
        const double a2 = std::atan2(-double(offY), -double(offX)) + angle;
        const double r2 = std::hypot(double(offX), double(offY));
        const double p1x = nearest(std::cos(a1) * r1 + currOrigin.x), p1y = nearest(std::sin(a1) * r1 + currOrigin.y);
        const double p2x = nearest(std::cos(a2) * r2 + ox), p2y = nearest(std::sin(a2) * r2 + oy);
        px += p1x - p2x;
        py += p1y - p2y;
    }
    currOrigin = {double(ox), double(oy)};
    currOffset = {double(offX), double(offY)};
    originX = offX;
    originY = offY;
    // Applies to turned and unturned actors alike. It cancels the new currOffset that getX and
    // getY subtract, so without it an unturned actor would jump by the change in offset.
    px += currOffset.x - old.x;
    py += currOffset.y - old.y;
    if (physicsMode == 0) {
        if (body) body->SetTransform(vec(Engine::toPhysicalUnits(px), Engine::toPhysicalUnits(py)), body->GetAngle());
    } else {
        realX = px;
        realY = py;
    }
    resetOrigin = true;
}

// ---- velocity, forces, angles ------------------------------------------------------

double Actor::getXVelocity() { return physicsMode == 0 ? (body ? body->GetLinearVelocity().x : 0) : xSpeed; }
double Actor::getYVelocity() { return physicsMode == 0 ? (body ? body->GetLinearVelocity().y : 0) : ySpeed; }

// In mode 0 the value is in the physics library's units and goes to the body, with y kept;
// otherwise it is stored in xSpeed as given.
void Actor::setXVelocity(double vx)
{
    if (physicsMode != 0) {
        xSpeed = vx;
    } else if (body) {
        b2Vec2 v = body->GetLinearVelocity();
        v.x = float(vx);
        body->SetLinearVelocity(v);
        // Box2D wakes a body by itself only for a velocity other than zero, so this also covers a
        // body being stopped.
        body->SetAwake(true);
    }
}

void Actor::setYVelocity(double vy)
{
    if (physicsMode != 0) {
        ySpeed = vy;
    } else if (body) {
        b2Vec2 v = body->GetLinearVelocity();
        v.y = float(vy);
        body->SetLinearVelocity(v);
        body->SetAwake(true);
    }
}

// The direction is in degrees from the positive x axis towards positive y: direction 90 with speed
// 5 gives about 0 on x and 5 on y. Both components are replaced, whereas accelerate() adds to
// them.
void Actor::setVelocity(double direction, double speed)
{
    const double d = direction * kDegToRad;
    setXVelocity(std::cos(d) * speed);
    setYVelocity(std::sin(d) * speed);
}

// Reads and writes through the velocity accessors, so it serves actors with and without a body. In
// mode 0 without a body it has no effect.
void Actor::accelerateX(double dx) { setXVelocity(getXVelocity() + dx); }
void Actor::accelerateY(double dy) { setYVelocity(getYVelocity() + dy); }

void Actor::accelerate(double direction, double speed)
{
    const double d = direction * kDegToRad;
    setXVelocity(getXVelocity() + std::cos(d) * speed);
    setYVelocity(getYVelocity() + std::sin(d) * speed);
}

namespace {

// Drives the actor along (dirX, dirY) by `amount`: without a body as an
// acceleration of amount x noBodyScale, with one through `apply` (a force or
// an impulse at the centre of mass).
template <class Apply>
void driveAlong(Actor& a, double dirX, double dirY, double amount, double noBodyScale, Apply apply)
{
    // The direction is reduced to length 1, so only the amount sets the strength. push along (3,
    // 4) with magnitude 100 becomes (0.6, 0.8) and adds about (0.6, 0.8) to the speed after the
    // factor 0.01; applyImpulse with strength 100 adds about (60, 80). A zero direction stays zero
    // and adds nothing.
    if (a.physicsMode != 0) {
        a.dummy = vec(dirX, dirY);
        a.dummy.Normalize();
        a.accelerateX(a.dummy.x * amount * noBodyScale);
        a.accelerateY(a.dummy.y * amount * noBodyScale);
        return;
    }
    // A zero direction has no unit vector, so nothing is applied and the body is not woken.
    if ((dirX == 0 && dirY == 0) || !a.body) return;
    a.dummy = vec(dirX, dirY);
    a.dummy.Normalize();
    a.dummy *= float(amount);
    apply(*a.body, a.dummy);
}

} // namespace

// As a force, this acts over the coming physics step, so a steady push must be repeated each step.
// applyImpulse changes the velocity at once.
void Actor::push(double dirX, double dirY, double magnitude)
{
    driveAlong(*this, dirX, dirY, magnitude, 0.01,
               [](b2Body& b, const b2Vec2& f) { b.ApplyForce(f, b.GetWorldCenter(), true); });
}

void Actor::pushInDirection(double direction, double magnitude)
{
    const double d = direction * kDegToRad;
    push(std::cos(d), std::sin(d), magnitude);
}

void Actor::applyImpulse(double dirX, double dirY, double strength)
{
    driveAlong(*this, dirX, dirY, strength, 1.0,
               [](b2Body& b, const b2Vec2& j) { b.ApplyLinearImpulse(j, b.GetWorldCenter(), true); });
}

void Actor::applyImpulseInDirection(double angle, double strength)
{
    const double d = angle * kDegToRad;
    applyImpulse(std::cos(d), std::sin(d), strength);
}

void Actor::applyTorque(double torque)
{
    if (physicsMode != 0) {
        if (!fixedRotation) rSpeed -= torque;
    } else if (body) {
        body->ApplyTorque(float(torque), false);
        body->SetAwake(true);
    }
}

// In radians in every mode. The body already keeps radians, while realAngle and rSpeed are kept in
// degrees and converted on the way in and out: a realAngle of 90 is returned as about 1.5708.
double Actor::getAngle()
{
    if (physicsMode == 0) return body ? body->GetAngle() : 0;
    return realAngle * kDegToRad;
}

double Actor::getAngleInDegrees()
{
    if (physicsMode == 0) return body ? body->GetAngle() * kRadToDeg : 0;
    return realAngle;
}

void Actor::setAngle(double angle, bool inRadians)
{
    if (physicsMode == 0) {
        // Turns the body about its position, which for an actor is the origin point, and not about
        // its centre of mass.
        if (body) body->SetTransform(body->GetPosition(), float(inRadians ? angle : angle * kDegToRad));
    } else {
        realAngle = inRadians ? angle * kRadToDeg : angle;
    }
    updateMatrix = true;
}

void Actor::rotate(double angle, bool inRadians)
{
    if (physicsMode == 0) {
        if (body)
            body->SetTransform(body->GetPosition(), body->GetAngle() + float(inRadians ? angle : angle * kDegToRad));
    } else {
        realAngle += inRadians ? angle * kRadToDeg : angle;
    }
}

double Actor::getAngularVelocity()
{
    if (physicsMode == 0) return body ? body->GetAngularVelocity() : 0;
    return rSpeed * kDegToRad;
}

// omega is in radians per second for a body, and is turned into degrees for rSpeed.
void Actor::setAngularVelocity(double omega)
{
    if (physicsMode != 0) {
        rSpeed = omega * kRadToDeg;
    } else if (body) {
        body->SetAngularVelocity(float(omega));
        body->SetAwake(true);
    }
}

void Actor::changeAngularVelocity(double omega)
{
    if (physicsMode != 0) {
        rSpeed += omega * kRadToDeg;
    } else if (body) {
        body->SetAngularVelocity(body->GetAngularVelocity() + float(omega));
        body->SetAwake(true);
    }
}

void Actor::enableRotation()
{
    if (physicsMode == 0) {
        // Box2D stops the program on a body free to turn whose shapes give
        // it no rotational inertia (B2Body::massHolds): such a body stays fixed.
        if (body && !B2Body::massHolds(body, false))
            fw::trace(fw::Pos{"Actor", __LINE__}, "enableRotation on actor " + std::to_string(ID) +
                                                     ": the physics world cannot work out its turning; it stays fixed");
        else if (body)
            body->SetFixedRotation(false);
    } else {
        // Without a body the flag is kept by the actor and consulted by applyTorque; in mode 0 the
        // body itself holds it.
        fixedRotation = false;
    }
}

void Actor::disableRotation()
{
    if (physicsMode == 0) {
        if (body) body->SetFixedRotation(true);
    } else {
        fixedRotation = true;
    }
}

void Actor::enableSmoothMotion() { smoothMove = true; }

// ---- physical properties -------------------------------------------------------------

b2Body* Actor::getBody() { return body; }

void Actor::setIgnoreGravity(bool flag)
{
    // Remembered in every mode, so ignoresGravity can answer while there is no body; once there is
    // one in mode 0, the body's own state is what counts.
    ignoreGravity = flag;
    if (physicsMode == 0 && body) B2Body::setIgnoreGravity(body, flag);
}

bool Actor::ignoresGravity()
{
    if (physicsMode == 0 && body) return B2Body::isIgnoringGravity(body);
    return ignoreGravity;
}

double Actor::getFriction()
{
    if (physicsMode != 0 || !body || !body->GetFixtureList()) return 0;
    // Only the first fixture in the list is read. Box2D adds new fixtures at the front, so for a
    // body with several this is the one created last. getBounciness reads the same fixture.
    return body->GetFixtureList()->GetFriction();
}

double Actor::getBounciness()
{
    if (physicsMode != 0 || !body || !body->GetFixtureList()) return 0;
    return body->GetFixtureList()->GetRestitution();
}

// Comes from the actor's stored mass data, not from the body, so it is 0 until md has been filled.
double Actor::getMass() { return physicsMode == 0 && md ? md->mass : 0; }
double Actor::getAngularMass() { return physicsMode == 0 && md ? md->I : 0; }
double Actor::getLinearDamping() { return physicsMode == 0 && body ? B2Body::getLinearDamping(body) : 0; }
double Actor::getAngularDamping() { return physicsMode == 0 && body ? B2Body::getAngularDamping(body) : 0; }

void Actor::setFriction(double value)
{
    if (physicsMode == 0) B2Body::setFriction(body, value);
}

void Actor::setBounciness(double value)
{
    if (physicsMode == 0) B2Body::setBounciness(body, value);
}

namespace {
// A mass or rotational mass the physics world can take, or a script error
// naming the actor: Box2D stops the program on one that leaves a body free
// to turn no rotational inertia (a mass that is not finite among them).
b2MassData checkedMass(const Actor& actor, const char* op, b2MassData data, double mass, double I)
{
    // A float holds both; a rotational mass that is not a number leaves the
    // body without turning, which Box2D takes.
    const auto fits = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    // Written so that a mass that is not a number fails the comparison and is refused, as infinity
    // is. The range must be checked before the casts below, because converting a double too large
    // for a float is undefined.
    const bool massFits = fits(mass);
    if (!massFits || !(std::isnan(I) || fits(I)))
        throw fw::ScriptError(std::string(op) + " on actor " + std::to_string(actor.ID) + ": " +
                              fw::formatFloat(massFits ? I : mass) + " is not a number the physics world can take");
    data.mass = float(mass);
    data.I = float(I);
    if (!B2Body::massDataHolds(actor.body, data))
        throw fw::ScriptError(std::string(op) + " on actor " + std::to_string(actor.ID) +
                              ": the physics world cannot give the body that mass");
    return data;
}
} // namespace

void Actor::setMass(double value)
{
    if (physicsMode != 0 || !md) return;
    // checkedMass throws before the assignment takes place, so after a refused value both md and
    // the body keep their old mass. The rotational mass is passed along unchanged; setAngularMass
    // does the reverse.
    md = checkedMass(*this, "setMass", *md, value, md->I);
    B2Body::setMassData(body, *md);
}

void Actor::setAngularMass(double value)
{
    if (physicsMode != 0 || !md) return;
    md = checkedMass(*this, "setAngularMass", *md, md->mass, value);
    B2Body::setMassData(body, *md);
}

void Actor::setLinearDamping(double value)
{
    if (physicsMode == 0 && body) B2Body::setLinearDamping(body, value);
}

void Actor::setAngularDamping(double value)
{
    if (physicsMode == 0 && body) B2Body::setAngularDamping(body, value);
}

// ---- shapes added by scripts ------------------------------------------------------------

namespace {
// A fixture of density 1 with the definition's other defaults and the actors' group.
void addScriptFixture(b2Body* body, const b2Shape& shape)
{
    B2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    B2Fixture::create(body, fd);
}

// A shape the physics library would stop the program on is left out with a
// trace naming the actor and the reason.
void refuseShape(const Actor& actor, const char* op, const std::string& why)
{
    fw::trace(fw::Pos{"Actor", __LINE__}, std::string(op) + " on actor " + std::to_string(actor.ID) +
                                             ": shape left out, " + why);
}

// The polygon of `vertices`, or a trace and nothing.
void addScriptPolygon(Actor& actor, const char* op, const std::vector<b2Vec2>& vertices)
{
    std::string why;
    if (auto poly = SpriteReader::makePolygon(vertices, why))
        addScriptFixture(actor.body, *poly);
    else
        refuseShape(actor, op, why);
}
} // namespace

void Actor::addRectangularShape(double px, double py, double width, double height)
{
    if (physicsMode != 0 || !body) return;
    // px and py count from the actor's top left corner, but a fixture's points are relative to the
    // body's position, so half the size and the origin offset come off. For a 32 by 32 actor
    // without offset, a rectangle at (0, 0) of size 32 by 32 runs from -16 to 16 pixels on both
    // axes before conversion.
    const double hw = int32_t(std::floor(cacheWidth * 0.5)), hh = int32_t(std::floor(cacheHeight * 0.5));
    const double ax = Engine::toPhysicalUnits(px - hw - currOffset.x);
    const double ay = Engine::toPhysicalUnits(py - hh - currOffset.y);
    const double w = Engine::toPhysicalUnits(width), h = Engine::toPhysicalUnits(height);
    addScriptPolygon(*this, "addRectangularShape",
                     {vec(ax, ay), vec(ax + w, ay), vec(ax + w, ay + h), vec(ax, ay + h)});
}

void Actor::addCircularShape(double px, double py, double radius)
{
    if (physicsMode != 0 || !body) return;
    b2CircleShape circle;
    circle.m_radius = float(Engine::toPhysicalUnits(radius));
    // The centre is used relative to the body's position, without the half size and offset that
    // the rectangle and addVertex take off.
    circle.m_p = vec(Engine::toPhysicalUnits(px), Engine::toPhysicalUnits(py));
    // The negated comparison also catches a radius that is not a number; infinity is caught by the
    // last test. A radius of 0 is accepted.
    if (!(circle.m_radius >= 0) || !circle.m_p.IsValid() || !std::isfinite(circle.m_radius))
        return refuseShape(*this, "addCircularShape", "the radius or centre is not a usable number");
    addScriptFixture(body, circle);
}

// Collects points for addPolygonalShape, using the same shift from the top left corner as
// addRectangularShape. The shift is fixed when the vertex is added, so a later change of origin or
// size does not reach points already in the list.
void Actor::addVertex(std::vector<b2Vec2>& vertices, double px, double py)
{
    const double hw = int32_t(std::floor(cacheWidth * 0.5)), hh = int32_t(std::floor(cacheHeight * 0.5));
    vertices.push_back(vec(Engine::toPhysicalUnits(px - hw - currOffset.x),
                           Engine::toPhysicalUnits(py - hh - currOffset.y)));
}

void Actor::addPolygonalShape(const std::vector<b2Vec2>& vertices)
{
    if (physicsMode != 0 || !body) return;
    addScriptPolygon(*this, "addPolygonalShape", vertices);
}

b2Fixture* Actor::getLastCreatedFixture()
{
    if (physicsMode != 0 || !body) return nullptr;
    // Box2D puts each new fixture at the head of the list, so the head is the newest. Null when
    // the body has no fixtures.
    return body->GetFixtureList();
}

// ---- body scaling ----------------------------------------------------------------------

namespace {

// Box2D stops the program on a polygon it cannot build: fewer than three
// points once points closer than half the linear slop are merged, or no
// area left. A scale that would make one is refused instead.
bool polygonSettable(const b2Vec2* v, int32 n)
{
    // Squared, because it is compared with a squared distance.
    constexpr float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    b2Vec2 kept[b2_maxPolygonVertices];
    int32 m = 0;
    for (int32 i = 0; i < n; ++i) {
        bool unique = true;
        // Each point is compared with those already kept, and the first of a close group stays.
        // The arrays hold b2_maxPolygonVertices entries, so n must not exceed that.
        for (int32 j = 0; j < m && unique; ++j) unique = b2DistanceSquared(v[i], kept[j]) >= weld;
        if (unique) kept[m++] = v[i];
    }
    if (m < 3) return false;
    // Sums a fan of triangles from the first point, each counted at twice its area. A unit square
    // gives 1 + 1 = 2, halved to 1 below. The sign depends on the winding, hence the absolute
    // value.
    double area = 0;
    for (int32 i = 1; i + 1 < m; ++i) {
        const b2Vec2 e1 = kept[i] - kept[0], e2 = kept[i + 1] - kept[0];
        area += double(e1.x) * e2.y - double(e1.y) * e2.x;
    }
    return std::fabs(area) * 0.5 > 4 * b2_epsilon;
}

// The vertices of `p` taken from scale `from` to scale (sx, sy) about `lc`;
// mirrored on an axis whose sign changes, reversed when exactly one does so
// that the winding is kept.
void scaledPolygon(const b2PolygonShape& p, const b2Vec2& lc, const fw::Point& from, double sx, double sy,
                   b2Vec2* out)
{
    // A mirror is needed only when the sign differs from the one the shape already has: going from
    // -1 to -2 enlarges without mirroring. From (1, 1) to (-2, 1) about the origin, the vertex (1,
    // 0.5) becomes (-2, 0.5) and the order is reversed.
    const bool flipX = (from.x > 0 && sx < 0) || (from.x < 0 && sx > 0);
    const bool flipY = (from.y > 0 && sy < 0) || (from.y < 0 && sy > 0);
    const int32 n = p.m_count;
    for (int32 i = 0; i < n; ++i) {
        const b2Vec2 d = p.m_vertices[i] - lc;
        // Divides out the old scale before applying the new one, so neither part of from may be
        // zero; scaleBody returns early in that case.
        double wx = d.x / std::fabs(from.x) * std::fabs(sx);
        double wy = d.y / std::fabs(from.y) * std::fabs(sy);
        if (flipX) wx = -wx;
        if (flipY) wy = -wy;
        out[i] = lc + vec(wx, wy);
    }
    if (flipX != flipY) std::reverse(out, out + n);
}

} // namespace

// Scales one shape by a single factor, apart from bodyScale. A circle only changes its radius and
// keeps its centre point, while a polygon's vertices move relative to the given centre. A polygon
// that could not be built at the new size is left as it was.
void Actor::scaleShape(b2Shape& shape, const b2Vec2& centre, double factor)
{
    if (shape.GetType() == b2Shape::e_circle) {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_radius *= float(factor);
    } else if (shape.GetType() == b2Shape::e_polygon) {
        auto& p = static_cast<b2PolygonShape&>(shape);
        b2Vec2 v[b2_maxPolygonVertices];
        for (int32 i = 0; i < p.m_count; ++i) v[i] = centre + float(factor) * (p.m_vertices[i] - centre);
        if (polygonSettable(v, p.m_count)) p.Set(v, p.m_count);
    }
}

void Actor::scaleBody(double sx, double sy)
{
    if (!body) return;
    // bodyScale is the scale the shapes stand at now, with 1 on both axes if none was applied. sx
    // and sy are absolute, and only the ratio is applied: going to 2 and then to 3 multiplies by 2
    // and then by 1.5, so repeated calls with one scale do not add up.
    const fw::Point from = bodyScale.value_or(fw::Point{1, 1});
    if (from.x == 0 || from.y == 0) return;

    // Every polygon is checked before any shape changes, so that a refused
    // scale leaves the body and bodyScale as they were; the step asks again
    // while the actor's scale differs.
    b2Vec2 v[b2_maxPolygonVertices];
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetShape()->GetType() != b2Shape::e_polygon) continue;
        const auto& p = static_cast<const b2PolygonShape&>(*f->GetShape());
        scaledPolygon(p, body->GetLocalCenter(), from, sx, sy, v);
        if (!polygonSettable(v, p.m_count)) return;
    }

    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // Replacing a shape's points does not recompute the body's mass data, so the local centre
        // stays the same through both loops and the polygons set here match those checked above.
        const b2Vec2 lc = body->GetLocalCenter();
        b2Shape* s = f->GetShape();
        if (s->GetType() == b2Shape::e_circle) {
            auto& c = static_cast<b2CircleShape&>(*s);
            const double fx = sx / from.x, fy = sy / from.y;
            const b2Vec2 d = c.m_p - lc;
            c.m_p = lc + vec(d.x * fx, d.y * fy);
            // A circle cannot be stretched, so its radius follows the x scale alone, without sign;
            // sy only moves its centre. From scale 2 to -3 on x, fx is -1.5: a radius of 1 becomes
            // 1.5 and the centre is mirrored about the local centre.
            c.m_radius *= float(std::fabs(fx));
        } else if (s->GetType() == b2Shape::e_polygon) {
            auto& p = static_cast<b2PolygonShape&>(*s);
            scaledPolygon(p, lc, from, sx, sy, v);
            p.Set(v, p.m_count);
        }
    }
    // Recorded only once all shapes have been changed, since the next call works out its ratios
    // from this value.
    bodyScale = fw::Point{sx, sy};
}

} // namespace brisane
