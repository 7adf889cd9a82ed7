/*
 * Connects Box2D bodies with the engine's own records and guards calls that Box2D would reject.
 * Each record is reached through the body's user data pointer; a body without one gets default
 * answers, and flag changes on it are ignored. Mass changes can be tried out beforehand with the
 * same arithmetic as Box2D, and damping is converted so that Box2D's formula gives the slowdown
 * the engine asks for.
 */
#include "engine/physics/B2Body.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace brisane {

B2Body* B2Body::of(const b2Body* body)
{
    // Box2D offers the user data only on a mutable body; reading it changes nothing.
    return body ? reinterpret_cast<B2Body*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

std::shared_ptr<Actor> B2Body::actorOf(const b2Body* body)
{
    const B2Body* r = of(body);
    // The record does not keep its actor alive, so the result is null once the actor is gone.
    return r ? r->actor.lock() : nullptr;
}

int32_t B2Body::groupIDOf(const b2Body* body)
{
    const B2Body* r = of(body);
    return r ? r->groupID : DEFAULT_GROUP;
}

void B2Body::setFlag(b2Body* body, uint32_t flag, bool on)
{
    // Setting or clearing one flag leaves the other bits as they were.
    if (B2Body* r = of(body)) r->flags = on ? (r->flags | flag) : (r->flags & ~flag);
}

bool B2Body::hasFlag(const b2Body* body, uint32_t flag)
{
    const B2Body* r = of(body);
    return r && (r->flags & flag) != 0;
}

void B2Body::setPaused(b2Body* body, bool paused) { setFlag(body, e_pausedFlag, paused); }
bool B2Body::isPaused(const b2Body* body) { return hasFlag(body, e_pausedFlag); }

void B2Body::setIgnoreGravity(b2Body* body, bool ignore)
{
    // Without a record the flag could not be stored, so the gravity scale is left alone too and
    // the two stay in agreement.
    if (!of(body)) return;
    setFlag(body, e_ignoreGravityFlag, ignore);
    // Turning gravity back on sets the scale to 1, whatever it was before.
    body->SetGravityScale(ignore ? 0.0f : 1.0f);
}

bool B2Body::isIgnoringGravity(const b2Body* body) { return hasFlag(body, e_ignoreGravityFlag); }

void B2Body::setAlwaysActive(b2Body* body, bool always) { setFlag(body, e_alwaysActiveFlag, always); }
bool B2Body::isAlwaysActive(const b2Body* body) { return hasFlag(body, e_alwaysActiveFlag); }

namespace {
// b2PolygonShape::ComputeMass's area, which it requires above b2_epsilon.
bool hasArea(const b2PolygonShape& polygon)
{
    if (polygon.m_count < 3) return false;
    const b2Vec2 s = polygon.m_vertices[0];
    float area = 0.0f;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 e1 = polygon.m_vertices[i] - s;
        // The triangles fan out from vertex 0, and the last edge wraps back to it. For a unit
        // square in counter-clockwise order the four steps add 0, 0.5, 0.5 and 0, giving 1.
        // Clockwise order gives a negative area and so fails.
        const b2Vec2 e2 = i + 1 < polygon.m_count ? polygon.m_vertices[i + 1] - s : polygon.m_vertices[0] - s;
        const float D = b2Cross(e1, e2);
        const float triangleArea = 0.5f * D;
        area += triangleArea;
    }
    return area > b2_epsilon;
}
} // namespace

// Tells whether Box2D could recompute the body's mass without failing its assertions, as if
// `without` were removed and `with` added at `density`. `fixedRotation` is a parameter, so a
// change of that setting can be tried before it is made. Nothing on the body is altered.
bool B2Body::massHolds(const b2Body* body, bool fixedRotation, const b2Fixture* without, const b2Shape* with,
                       float density)
{
    if (!body || body->GetType() != b2_dynamicBody) return true; // Box2D gives it no mass
    // b2Body::ResetMassData, in its order.
    float mass = 0.0f, I = 0.0f;
    b2Vec2 localCenter = b2Vec2_zero;
    bool areas = true;
    const auto add = [&](const b2Shape& shape, float d) {
        // Fixtures of zero density take no part in the mass, so a polygon without area is
        // acceptable among them.
        if (d == 0.0f) return;
        if (shape.GetType() == b2Shape::e_polygon && !hasArea(static_cast<const b2PolygonShape&>(shape))) {
            areas = false;
            return;
        }
        b2MassData m;
        shape.ComputeMass(&m, d);
        mass += m.mass;
        localCenter += m.mass * m.center;
        I += m.I;
    };
    // Box2D puts a new fixture at the head of its list, so the added shape is summed first. Float
    // sums depend on the order, and the result must match Box2D's.
    if (with) add(*with, density);
    for (const b2Fixture* f = body->GetFixtureList(); f && areas; f = f->GetNext())
        if (f != without) add(*f->GetShape(), f->GetDensity());
    if (!areas) return false;
    if (mass > 0.0f) {
        const float invMass = 1.0f / mass;
        localCenter *= invMass;
    }
    if (I > 0.0f && !fixedRotation) {
        // Moves the inertia from the body's origin to its centre of mass. With mass 2, centre (3,
        // 0) and I = 18.5, this leaves 18.5 - 18 = 0.5, which holds. Far from the origin, rounding
        // can bring the difference to zero or below.
        I -= mass * b2Dot(localCenter, localCenter);
        return I > 0.0f;
    }
    return true;
}

bool B2Body::massDataHolds(const b2Body* body, const b2MassData& data)
{
    if (!body || body->GetType() != b2_dynamicBody) return true;
    // b2Body::SetMassData, in its order.
    float mass = data.mass;
    if (mass <= 0.0f) mass = 1.0f;
    // With mass 0 taken as 1, centre (2, 0) and I = 4, the rest is 4 - 4 = 0, so the data is
    // refused.
    if (data.I > 0.0f && !body->IsFixedRotation()) return data.I - mass * b2Dot(data.center, data.center) > 0.0f;
    return true;
}

bool B2Body::setMassData(b2Body* body, const b2MassData& mass)
{
    // False means nothing was changed. A static or kinematic body passes the check and returns
    // true, although Box2D ignores mass data for it.
    if (!body || body->GetWorld()->IsLocked() || !massDataHolds(body, mass)) return false;
    body->SetMassData(&mass);
    return true;
}

void B2Body::setPositionFast(b2Body* body, const b2Vec2& position)
{
    // Box2D does not allow a transform change while the world is locked, as it is during a step
    // and its callbacks; the move is then dropped, not postponed.
    if (!body || body->GetWorld()->IsLocked()) return;
    body->SetTransform(position, body->GetAngle());
}

float B2Body::solverDamping(double damping)
{
    // clamp(1 - h c, 0, 1) = 1 / (1 + h c')  gives  c' = c / (1 - h c).
    constexpr double h = PhysicsWorld::FIXED_STEP;
    if (!(damping > 0)) return 0; // NaN too: no damping
    // All of it: the largest finite value (Box2D refuses infinity) leaves
    // a factor near 1e-37.
    if (damping * h >= 1) return std::numeric_limits<float>::max();
    // When h c is 0.5, c' is 2 c and Box2D's factor is 1 / (1 + 1) = 0.5, the same as 1 - 0.5.
    return float(damping / (1 - damping * h));
}

namespace {
// Damping read back from Box2D's value when the body has no record.
double askedDamping(float solver)
{
    constexpr double h = PhysicsWorld::FIXED_STEP;
    // Solves the conversion backwards. The largest float stands for every damping of 1 / h or
    // more, so 1 / h is returned for all of them.
    return solver >= std::numeric_limits<float>::max() ? 1 / h : double(solver) / (1 + double(solver) * h);
}
} // namespace

void B2Body::setLinearDamping(b2Body* body, double damping)
{
    if (!body) return;
    // The record keeps the value as asked, so the getter returns it unchanged even where the
    // conversion limits it.
    if (B2Body* r = of(body)) r->linearDamping = damping;
    body->SetLinearDamping(solverDamping(damping));
}

void B2Body::setAngularDamping(b2Body* body, double damping)
{
    if (!body) return;
    if (B2Body* r = of(body)) r->angularDamping = damping;
    body->SetAngularDamping(solverDamping(damping));
}

double B2Body::getLinearDamping(const b2Body* body)
{
    if (!body) return 0;
    const B2Body* r = of(body);
    // The fallback undoes the solver conversion, so both paths answer in the engine's damping
    // scale.
    return r ? r->linearDamping : askedDamping(body->GetLinearDamping());
}

double B2Body::getAngularDamping(const b2Body* body)
{
    if (!body) return 0;
    const B2Body* r = of(body);
    return r ? r->angularDamping : askedDamping(body->GetAngularDamping());
}

void B2Body::setFriction(b2Body* body, double friction)
{
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetFriction(float(friction));
    // Box2D mixes a contact's friction once, when the contact begins; the
    // body's contacts take the new friction from the next step on.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void B2Body::setBounciness(b2Body* body, double bounciness)
{
    if (!body) return;
    // Reaches the fixtures the body has now. Contacts that already exist keep the restitution
    // mixed when they began; later ones use the new value.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetRestitution(float(bounciness));
}

} // namespace brisane
