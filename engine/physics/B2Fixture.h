#pragma once
// The engine's addition to a Box2D fixture: its collision group, kept in a
// record that the fixture's user data points at. GameModel::INHERIT_ID
// (-1000) takes the group of the fixture's body. The fixture's actor is its
// body's (B2Body::actorOf).
//
// Fixtures made through create() get a record; it is freed by destroy(), or
// by the world's destruction listener when Box2D destroys the fixture with
// its body. A fixture without a record takes its body's group.

#include <cstdint>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace brisane {

struct B2FixtureDef;

class B2Fixture {
public:
    int32_t groupID;

    explicit B2Fixture(int32_t group) : groupID(group) {}

    // Creates a fixture on the body with a record of the group; null when
    // the world is inside a step or the definition has no shape. A shape
    // with which Box2D could not work out the body's mass (and would stop
    // the program: B2Body::massHolds) is traced, naming the body's actor,
    // and left out: null.
    static b2Fixture* create(b2Body* body, const b2FixtureDef& def, int32_t groupID);
    static b2Fixture* create(b2Body* body, const B2FixtureDef& def);
    // Destroys the fixture and its record (nothing inside a step). When the
    // fixtures left would give a body free to turn no rotational inertia
    // (B2Body::massHolds), the body's rotation is fixed first, and stays
    // fixed, with a trace, while they would.
    static void destroy(b2Fixture* fixture);

    // The record of a fixture, or null.
    static B2Fixture* of(const b2Fixture* fixture);
    // The fixture's own group (GameModel::INHERIT_ID without a record).
    static int32_t groupIDOf(const b2Fixture* fixture);
    // The group that decides the fixture's collisions: its own, or its body's
    // for INHERIT_ID.
    static int32_t effectiveGroupID(const b2Fixture* fixture);

    // Frees the record of a fixture that Box2D is destroying (destruction listener).
    static void release(b2Fixture* fixture);
};

} // namespace brisane
