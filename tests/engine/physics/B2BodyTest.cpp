// Body records: definition defaults, the three flags, the gravity switch,
// setPositionFast and the batch friction and bounciness setters.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/B2BodyDef.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {
b2Body* dynamicSquare(PhysicsWorld& world, float x, float y, bool ignoreGravity = false)
{
    B2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.ignoreGravity = ignoreGravity;
    b2Body* b = world.createBody(def);
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fd;
    fd.shape = &square;
    fd.density = 1;
    B2Fixture::create(b, fd, GameModel::INHERIT_ID);
    return b;
}
} // namespace

TEST_F(PhysicsTest, DefinitionDefaultsAndFlags)
{
    b2Body* plain = world->createBody(B2BodyDef{});
    EXPECT_EQ(plain->GetType(), b2_staticBody);
    EXPECT_EQ(B2Body::groupIDOf(plain), 3);
    EXPECT_FALSE(B2Body::isPaused(plain) || B2Body::isIgnoringGravity(plain) || B2Body::isAlwaysActive(plain));

    b2Body* floating = dynamicSquare(*world, 5, 5, true);
    EXPECT_TRUE(B2Body::isIgnoringGravity(floating));
    EXPECT_EQ(floating->GetGravityScale(), 0);

    // Each setter changes its own bit only.
    B2Body* r = B2Body::of(floating);
    B2Body::setAlwaysActive(floating, true);
    const uint32_t before = r->flags;
    B2Body::setPaused(floating, true);
    EXPECT_EQ(r->flags, before | B2Body::e_pausedFlag);
    EXPECT_TRUE(B2Body::isPaused(floating));
    B2Body::setPaused(floating, false);
    EXPECT_EQ(r->flags, before);
    B2Body::setAlwaysActive(floating, false);
    EXPECT_EQ(r->flags, B2Body::e_ignoreGravityFlag);
    EXPECT_TRUE(floating->IsAwake() && floating->IsEnabled());
}

TEST_F(PhysicsTest, GravitySwitch)
{
    b2Body* falling = dynamicSquare(*world, 5, 5);
    b2Body* floating = dynamicSquare(*world, 10, 5, true);
    step();
    EXPECT_FLOAT_EQ(falling->GetLinearVelocity().y, 0.1f); // dt x gravity
    EXPECT_EQ(floating->GetLinearVelocity().y, 0);

    // A force still acts on a body that ignores gravity.
    const float mass = floating->GetMass();
    floating->ApplyForceToCenter(b2Vec2(0, 2 * mass), true);
    step();
    EXPECT_NEAR(floating->GetLinearVelocity().y, 0.02f, 1e-6);
    EXPECT_EQ(floating->GetLinearVelocity().x, 0);

    // Clearing the flag brings gravity back from the next step.
    B2Body::setIgnoreGravity(floating, false);
    EXPECT_FALSE(B2Body::isIgnoringGravity(floating));
    step();
    EXPECT_NEAR(floating->GetLinearVelocity().y, 0.12f, 1e-6);

    // The actor's switch reaches its body.
    auto a = box(20, 5);
    a->setIgnoreGravity(true);
    EXPECT_TRUE(a->ignoresGravity());
    step();
    EXPECT_EQ(a->body->GetLinearVelocity().y, 0);
}

TEST_F(PhysicsTest, SetPositionFastKeepsTheAngle)
{
    B2BodyDef def;
    def.type = b2_dynamicBody;
    def.angle = float(M_PI / 2);
    b2Body* b = world->createBody(def);
    b2MassData md;
    md.mass = 1;
    md.I = 2; // about the centre of mass: 2 - 1 x 1
    md.center.Set(1, 0);
    b->SetMassData(&md);
    B2Body::setPositionFast(b, b2Vec2(5, 5));
    EXPECT_NEAR(b->GetWorldCenter().x, 5, 1e-5);
    EXPECT_NEAR(b->GetWorldCenter().y, 6, 1e-5);
    EXPECT_NEAR(b->GetAngle(), M_PI / 2, 1e-6);
    EXPECT_EQ(b->GetPosition(), b2Vec2(5, 5));
}

TEST_F(PhysicsTest, BatchFrictionAndBounciness)
{
    auto a = box(5, 5);
    a->addCircularShape(0, 0, 10);
    b2CircleShape sensorShape;
    sensorShape.m_radius = 1;
    b2FixtureDef fd;
    fd.shape = &sensorShape;
    fd.isSensor = true;
    B2Fixture::create(a->body, fd, 3);
    a->setFriction(0.7);
    a->setBounciness(0.25);
    int n = 0;
    for (b2Fixture* f = a->body->GetFixtureList(); f; f = f->GetNext(), ++n) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.7f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    }
    EXPECT_EQ(n, 3);
    B2Body::setFriction(nullptr, 1); // no body: nothing
}

TEST_F(PhysicsTest, FrictionChangesHoldForContactsAlreadyTouching)
{
    // A box sliding on a still floor: with friction it slows, set to 0 while
    // touching it slides on at its speed.
    B2BodyDef floorDef;
    floorDef.position.Set(20, 10);
    b2Body* floor = world->createBody(floorDef);
    b2PolygonShape ground;
    ground.SetAsBox(50, 0.5f);
    b2FixtureDef gd;
    gd.shape = &ground;
    gd.friction = 1;
    B2Fixture::create(floor, gd, GameModel::INHERIT_ID);
    b2Body* slider = dynamicSquare(*world, 5, 9);
    slider->GetFixtureList()->SetFriction(1);
    step(20); // resting on the floor
    ASSERT_NE(slider->GetContactList(), nullptr);
    B2Body::setFriction(slider, 0);
    slider->SetLinearVelocity(b2Vec2(5, 0));
    step(10);
    EXPECT_NEAR(slider->GetLinearVelocity().x, 5, 1e-3);
    B2Body::setFriction(slider, 1);
    step(10);
    EXPECT_LT(slider->GetLinearVelocity().x, 4);
}
