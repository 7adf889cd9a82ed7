// Box2D stops the program when it cannot work out a body's mass: a dynamic
// body free to turn must keep a rotational inertia above 0. Shapes and
// masses that would lose it are refused before they reach Box2D.

#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/B2BodyDef.h"
#include "framework/rt/Trace.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {

b2Fixture* addBox(b2Body* body, float halfSize, float x)
{
    b2PolygonShape box;
    box.SetAsBox(halfSize, halfSize, b2Vec2(x, 0), 0);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    return B2Fixture::create(body, fd, GameModel::INHERIT_ID);
}

} // namespace

TEST_F(PhysicsTest, ShapesThatLoseABodysTurningAreLeftOut)
{
    fw::TraceCapture traces;
    B2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = false;
    def.position.Set(5, 5);
    b2Body* body = world->createBody(def);

    // A 1-pixel box 10,000 pixels from the body's origin: its turning about
    // its own centre is lost to float rounding.
    EXPECT_EQ(addBox(body, 0.05f, 1000), nullptr);
    EXPECT_EQ(body->GetFixtureList(), nullptr);
    EXPECT_TRUE(traces.contains("Shape left out of a body without an actor: the physics world cannot work out the "
                                "body's mass with it"));

    // Beside a box at the origin it is taken; once that box goes, the body
    // is kept from turning.
    b2Fixture* near = addBox(body, 1, 0);
    ASSERT_TRUE(near);
    ASSERT_TRUE(addBox(body, 0.05f, 1000));
    EXPECT_FALSE(body->IsFixedRotation());
    B2Fixture::destroy(near);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_TRUE(traces.contains("is fixed: the physics world cannot work out its turning"));
    EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr);

    // A body whose rotation is fixed takes such a shape, and a box that
    // gives it back its turning lets it turn again when the far one goes.
    traces.clear();
    ASSERT_TRUE(addBox(body, 0.05f, 1000));
    ASSERT_TRUE(addBox(body, 1, 0));
    body->SetFixedRotation(false);
    B2Fixture::destroy(body->GetFixtureList()->GetNext()); // one of the far boxes
    EXPECT_FALSE(body->IsFixedRotation());
    EXPECT_FALSE(traces.contains("is fixed"));

    // An actor kept from turning whose only shape is such a box stays so.
    auto a = box(5, 5);
    ASSERT_TRUE(a->body->IsFixedRotation());
    while (b2Fixture* f = a->body->GetFixtureList()) B2Fixture::destroy(f);
    ASSERT_TRUE(addBox(a->body, 0.05f, 1000));
    a->enableRotation();
    EXPECT_TRUE(a->body->IsFixedRotation());
    EXPECT_TRUE(traces.contains("enableRotation on actor 1: the physics world cannot work out its turning"));
    step(10);
}

TEST_F(PhysicsTest, MassesThePhysicsWorldCannotTakeAreScriptErrors)
{
    auto bodyDef = std::make_shared<B2BodyDef>();
    bodyDef->type = b2_dynamicBody;
    bodyDef->fixedRotation = false;
    bodyDef->mass = 1;
    bodyDef->aMass = 2;
    Actor::Args args;
    args.engine = engine.get();
    args.ID = nextID++;
    args.groupID = GameModel::ACTOR_ID;
    args.x = 5;
    args.y = 5;
    args.width = args.height = 20;
    args.bodyDef = bodyDef;
    auto a = Actor::create(args);
    actors.push_back(a);
    ASSERT_TRUE(a->body);
    ASSERT_FALSE(a->body->IsFixedRotation());

    for (double mass : {double(NAN), 1e300, -double(INFINITY)}) {
        SCOPED_TRACE(mass);
        EXPECT_THROW(a->setMass(mass), fw::ScriptError);
        EXPECT_FLOAT_EQ(a->body->GetMass(), 1);
    }
    EXPECT_THROW(a->setAngularMass(1e300), fw::ScriptError);
    a->setMass(3);
    a->setAngularMass(4);
    EXPECT_FLOAT_EQ(a->body->GetMass(), 3);
    EXPECT_FLOAT_EQ(a->body->GetInertia(), 4);
    // A rotational mass that is not a number leaves the body without turning,
    // which Box2D takes.
    a->setAngularMass(NAN);
    EXPECT_EQ(a->body->GetInertia(), 0);
    step(10);
}
