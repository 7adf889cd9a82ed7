/*
 * Ties a heap record to each fixture through its user data pointer: create attaches it, destroy
 * and release free it, and the group lookups read it. Box2D recomputes the body's mass inside its
 * own create and destroy calls, so massHolds is asked before either one is made.
 */
#include "engine/physics/B2Fixture.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <string>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2FixtureDef.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
std::string ownerOf(const b2Body* body)
{
    auto actor = B2Body::actorOf(body);
    return actor ? "actor " + std::to_string(actor->ID) + " (\"" + actor->name + "\")" : "a body without an actor";
}
} // namespace

b2Fixture* B2Fixture::create(b2Body* body, const b2FixtureDef& def, int32_t groupID)
{
    if (!body || !def.shape || body->GetWorld()->IsLocked()) return nullptr;
    // Box2D works the body's mass out again for a fixture with density.
    if (def.density > 0.0f && !B2Body::massHolds(body, body->IsFixedRotation(), nullptr, def.shape, def.density)) {
        fw::trace(fw::Pos{"B2Fixture", __LINE__},
                  "Shape left out of " + ownerOf(body) +
                      ": the physics world cannot work out the body's mass with it (a shape without area, or "
                      "one far from the body next to its size)");
        return nullptr;
    }
    // Copied so that the caller's definition keeps its own user data.
    b2FixtureDef d = def;
    auto* record = new B2Fixture(groupID);
    d.userData.pointer = reinterpret_cast<uintptr_t>(record);
    b2Fixture* f = body->CreateFixture(&d);
    // Without a fixture nothing points at the record, so it has to be freed here.
    if (!f) delete record;
    return f;
}

b2Fixture* B2Fixture::create(b2Body* body, const B2FixtureDef& def) { return create(body, def, def.groupID); }

void B2Fixture::destroy(b2Fixture* fixture)
{
    if (!fixture) return;
    b2Body* body = fixture->GetBody();
    if (body->GetWorld()->IsLocked()) return;
    // Fetched first, since DestroyFixture frees the fixture that points to it. Box2D does not call
    // the destruction listener for a fixture destroyed directly, so both paths below delete the
    // record themselves.
    B2Fixture* record = of(fixture);
    // Box2D works the body's mass out again without the fixture: a body
    // free to turn whose other fixtures would leave it no rotational inertia
    // is kept from turning.
    if (!body->IsFixedRotation() && !B2Body::massHolds(body, false, fixture)) {
        // Must come before DestroyFixture: a body that cannot turn needs no rotational inertia
        // when its mass is recomputed. The call also sets the angular velocity to 0, and freeing
        // the rotation later does not bring it back.
        body->SetFixedRotation(true);
        body->DestroyFixture(fixture);
        delete record;
        // Allowing rotation recomputes the mass once more, so the remaining fixtures are checked
        // first.
        if (B2Body::massHolds(body, false))
            body->SetFixedRotation(false);
        else
            fw::trace(fw::Pos{"B2Fixture", __LINE__},
                      "The rotation of " + ownerOf(body) +
                          " is fixed: the physics world cannot work out its turning with the shapes it has left");
        return;
    }
    body->DestroyFixture(fixture);
    delete record;
}

B2Fixture* B2Fixture::of(const b2Fixture* fixture)
{
    return fixture ? reinterpret_cast<B2Fixture*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

int32_t B2Fixture::groupIDOf(const b2Fixture* fixture)
{
    const B2Fixture* r = of(fixture);
    return r ? r->groupID : GameModel::INHERIT_ID;
}

int32_t B2Fixture::effectiveGroupID(const b2Fixture* fixture)
{
    const int32_t g = groupIDOf(fixture);
    // A fixture of group -1000 on a body of group 3 gives 3, while one of group 5 stays 5. A null
    // fixture has no body to ask and gives INHERIT_ID.
    return g == GameModel::INHERIT_ID && fixture ? B2Body::groupIDOf(fixture->GetBody()) : g;
}

void B2Fixture::release(b2Fixture* fixture)
{
    if (!fixture) return;
    delete of(fixture);
    // Cleared so that of() returns null from here on and a second release deletes nothing.
    fixture->GetUserData().pointer = 0;
}

} // namespace brisane
