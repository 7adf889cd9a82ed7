// The engine's joints: IDs, the four kinds with their anchors, limits and
// motors, destruction (also by Box2D with a body), and the scene's joints.

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>

#include "engine/models/Scene.h"
#include "engine/models/scene/JointDef.h"
#include "physics/PhysicsFixture.h"

using namespace brisane;

namespace brisane::test {

namespace {

class EngineJoints : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        world->setGravity(b2Vec2(0, 0));
    }
    // A box actor the engine can find by its ID.
    std::shared_ptr<Actor> registered(double x, double y, bool stationary = false)
    {
        auto a = box(x, y, 20, 20, GameModel::ACTOR_ID, stationary);
        engine->allActors.set(a->ID, a);
        return a;
    }
    static bool near(const b2Vec2& v, double x, double y, double eps = 1e-4)
    {
        return std::fabs(v.x - x) < eps && std::fabs(v.y - y) < eps;
    }
};

} // namespace

TEST_F(EngineJoints, IDsAreHandedOutAboveTheLargest)
{
    auto a = box(5, 5), b = box(8, 5), c = box(11, 5);
    b2Joint* first = engine->createStickJoint(a->body, b->body);
    EXPECT_EQ(Engine::getJointID(first), 0);
    EXPECT_EQ(engine->getJoint(0), first);

    b2Joint* five = engine->createStickJoint(b->body, c->body, 5);
    EXPECT_EQ(Engine::getJointID(five), 5);
    EXPECT_EQ(engine->getJoint(5), five);
    EXPECT_EQ(engine->nextJointID(), 6);
    b2Joint* custom = engine->createCustomStickJoint(a->body, 0, 0, c->body, 10, 0);
    EXPECT_EQ(Engine::getJointID(custom), 6);

    engine->destroyJoint(custom);
    EXPECT_EQ(engine->getJoint(6), nullptr);
    EXPECT_EQ(engine->nextJointID(), 6);
    engine->destroyJoint(custom); // gone already: nothing happens
    EXPECT_EQ(world->b2().GetJointCount(), 2);

    // A joint put under a taken ID replaces the entry; destroying the
    // replaced joint leaves the new one registered.
    b2Joint* again = engine->createHingeJoint(c->body, nullptr, nullptr, 5);
    EXPECT_EQ(engine->getJoint(5), again);
    engine->destroyJoint(five);
    EXPECT_EQ(engine->getJoint(5), again);

    // Box2D takes a body's joints with it; the table lets them go too.
    PhysicsWorld::destroyBody(c->body);
    c->body = nullptr;
    EXPECT_EQ(engine->getJoint(5), nullptr);
    EXPECT_EQ(engine->joints.size(), 1u);
    EXPECT_EQ(engine->nextJointID(), 1);

    EXPECT_EQ(engine->createStickJoint(a->body, a->body), nullptr);
    EXPECT_EQ(engine->createStickJoint(a->body, nullptr), nullptr);
}

TEST_F(EngineJoints, StickAnchorsAndSprings)
{
    auto moving = box(5, 5), fixed = box(10, 5, 40, 20, GameModel::ACTOR_ID, true);
    fixed->cacheWidth = 40; // the size its image gives it
    fixed->cacheHeight = 20;
    const b2Vec2 centreBefore = fixed->body->GetLocalCenter();
    auto* stick = static_cast<b2DistanceJoint*>(engine->createStickJoint(moving->body, fixed->body));
    // The static side is held by (half its width, half its height): (2, 1).
    EXPECT_TRUE(near(stick->GetLocalAnchorB(), 2, 1));
    EXPECT_TRUE(near(stick->GetLocalAnchorA(), 0, 0));
    EXPECT_TRUE(near(fixed->body->GetLocalCenter(), centreBefore.x, centreBefore.y));
    EXPECT_NEAR(stick->GetLength(), std::hypot(7, 1), 1e-4);
    EXPECT_FLOAT_EQ(stick->GetStiffness(), 0);
    EXPECT_FLOAT_EQ(stick->GetMinLength(), stick->GetMaxLength()); // rigid

    auto other = box(5, 10);
    auto* spring = static_cast<b2DistanceJoint*>(engine->createStickJoint(moving->body, other->body, -1, true, 0.5, 4));
    EXPECT_GT(spring->GetStiffness(), 0);
    EXPECT_GT(spring->GetDamping(), 0);
    EXPECT_LT(spring->GetMinLength(), spring->GetMaxLength());
    EXPECT_TRUE(spring->GetCollideConnected());
}

TEST_F(EngineJoints, HingeAnchorsAndMotorDirection)
{
    auto a = box(10, 10);
    const b2Vec2 centre = a->body->GetLocalCenter();
    auto* hinge = static_cast<b2RevoluteJoint*>(engine->createHingeJoint(a->body));
    EXPECT_EQ(hinge->GetBodyB(), world->getGroundBody());
    EXPECT_TRUE(near(hinge->GetLocalAnchorA(), centre.x, centre.y));
    EXPECT_FALSE(hinge->IsLimitEnabled());
    EXPECT_FALSE(hinge->IsMotorEnabled());
    EXPECT_TRUE(near(a->body->GetLocalCenter(), centre.x, centre.y));

    auto b = box(20, 10);
    const b2Vec2 point(30, 0);
    auto* offset = static_cast<b2RevoluteJoint*>(engine->createHingeJoint(b->body, a->body, &point));
    EXPECT_TRUE(near(offset->GetLocalAnchorA(), 3, 0));
    EXPECT_TRUE(near(offset->GetLocalAnchorB(), 13, 0));

    // From scene data the motor turns against the stored speed.
    auto wheel = registered(30, 10);
    auto scene = std::make_shared<Scene>(1, "One");
    auto def = std::make_shared<JointDef>();
    def->kind = JointDef::Kind::Hinge;
    def->ID = 9;
    def->actor1 = wheel->ID;
    def->actor2 = -1;
    def->enableMotor = true;
    def->maxMotor = 1000;
    def->motorSpeed = 2;
    scene->joints[9] = def;
    engine->scene = scene;
    engine->loadJoints();
    auto* driven = static_cast<b2RevoluteJoint*>(engine->getJoint(9));
    ASSERT_TRUE(driven);
    EXPECT_FLOAT_EQ(driven->GetMotorSpeed(), -2);
    EXPECT_EQ(driven->GetBodyB(), world->getGroundBody());
    // The joint turns the ground against the wheel: the wheel itself turns
    // the way the scene stores it.
    wheel->body->SetFixedRotation(false);
    step(20);
    EXPECT_NEAR(wheel->body->GetAngularVelocity(), 2, 0.01);
}

TEST_F(EngineJoints, SlidingAxisLimitsAndMotor)
{
    auto a = box(10, 10);
    auto* x = static_cast<b2PrismaticJoint*>(engine->createSlidingJoint(a->body));
    EXPECT_TRUE(near(x->GetLocalAxisA(), 1, 0));
    EXPECT_EQ(x->GetBodyB(), world->getGroundBody());
    engine->destroyJoint(x);

    const b2Vec2 down(0, 5), zero(0, 0);
    auto* y = static_cast<b2PrismaticJoint*>(
        engine->createSlidingJoint(a->body, nullptr, &down, -1, false, true, true, -100, 100, 300, 50));
    EXPECT_TRUE(near(y->GetLocalAxisA(), 0, 1));
    EXPECT_FLOAT_EQ(y->GetLowerLimit(), -10);
    EXPECT_FLOAT_EQ(y->GetUpperLimit(), 10);
    EXPECT_FLOAT_EQ(y->GetMotorSpeed(), 5);
    EXPECT_FLOAT_EQ(y->GetMaxMotorForce(), 300);

    // The translation is the ground's against the body: the motor drives the
    // body up its axis until the upper limit holds it 10 units away.
    step(400);
    EXPECT_NEAR(a->body->GetPosition().x, 10, 1e-3);
    EXPECT_NEAR(a->body->GetPosition().y, 0, 0.05);
    engine->destroyJoint(y);

    // No axis to slide along: the x axis. Limits out of order (Box2D would
    // stop the program) are put in order.
    auto* fallback = static_cast<b2PrismaticJoint*>(
        engine->createSlidingJoint(a->body, nullptr, &zero, -1, false, true, false, 100, -100));
    EXPECT_TRUE(near(fallback->GetLocalAxisA(), 1, 0));
    EXPECT_FLOAT_EQ(fallback->GetLowerLimit(), -10);
    EXPECT_FLOAT_EQ(fallback->GetUpperLimit(), 10);
}

TEST_F(EngineJoints, SceneJointsFromTheirDefinitions)
{
    auto a = registered(5, 5), b = registered(10, 5), c = registered(15, 5);
    auto scene = std::make_shared<Scene>(1, "One");
    auto stick = std::make_shared<JointDef>();
    stick->ID = 3;
    stick->actor1 = a->ID;
    stick->actor2 = b->ID;
    stick->collideConnected = true;
    stick->dampingRatio = 0.5; // not used: a scene's stick is rigid
    stick->frequencyHz = 4;
    auto slide = std::make_shared<JointDef>();
    slide->kind = JointDef::Kind::Sliding;
    slide->ID = 4;
    slide->actor1 = c->ID;
    slide->actor2 = -1;
    slide->enableLimit = true;
    slide->lower = -50;
    slide->upper = 50;
    slide->motorSpeed = 20;
    slide->axisX = 0;
    slide->axisY = 1;
    auto broken = std::make_shared<JointDef>();
    broken->ID = 8;
    broken->actor1 = a->ID;
    broken->actor2 = 999; // no such actor
    scene->joints = {{3, stick}, {4, slide}, {8, broken}};
    engine->scene = scene;
    engine->loadJoints();

    auto* rigid = static_cast<b2DistanceJoint*>(engine->getJoint(3));
    ASSERT_TRUE(rigid);
    EXPECT_EQ(rigid->GetStiffness(), 0);
    EXPECT_EQ(rigid->GetDamping(), 0);
    EXPECT_FLOAT_EQ(rigid->GetMinLength(), rigid->GetMaxLength());
    EXPECT_TRUE(rigid->GetCollideConnected());
    auto* rail = static_cast<b2PrismaticJoint*>(engine->getJoint(4));
    ASSERT_TRUE(rail);
    EXPECT_TRUE(near(rail->GetLocalAxisA(), 0, 1));
    EXPECT_FLOAT_EQ(rail->GetUpperLimit(), 5);
    EXPECT_FLOAT_EQ(rail->GetMotorSpeed(), 2); // not reversed
    EXPECT_EQ(engine->getJoint(8), nullptr);
    EXPECT_TRUE(traces.contains("Joint 8 skipped"));

    engine->enableGlobalSleeping();
    EXPECT_TRUE(world->b2().GetAllowSleeping());
    engine->disableGlobalSleeping();
    EXPECT_FALSE(world->b2().GetAllowSleeping());
}

} // namespace brisane::test

namespace brisane::test {

// An engine that goes while its world still holds joints lets the world go
// first: the world's clean-up updates the joint table, which is then still there.
TEST(EngineJointsLifetime, TheWorldGoesBeforeTheJointTable)
{
    auto e = std::make_shared<Engine>();
    Engine::engine = std::shared_ptr<Engine>(e.get(), [](Engine*) {}); // points at it without owning it
    e->world = std::make_shared<PhysicsWorld>(b2Vec2(0, 0), false);
    B2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* a = e->world->createBody(def);
    def.position.Set(1, 0);
    b2Body* b = e->world->createBody(def);
    ASSERT_TRUE(e->createStickJoint(a, b));
    e.reset();
    Engine::engine = nullptr;
}

} // namespace brisane::test
