// The engine's world: screen-bound switching in the seed pass, newest-first
// seeding, paused bodies, and clean-up (bodies destroyed once, joints and
// fixtures dropped from the engine's tables).

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/B2BodyDef.h"

using namespace brisane;
using brisane::test::PhysicsTest;

TEST_F(PhysicsTest, NewWorldSettings)
{
    const b2World& w = world->b2();
    EXPECT_FALSE(w.GetAllowSleeping());
    EXPECT_TRUE(w.GetWarmStarting());
    EXPECT_FALSE(w.GetContinuousPhysics());
    ASSERT_NE(world->getGroundBody(), nullptr);
    EXPECT_EQ(world->getGroundBody()->GetType(), b2_staticBody);
    EXPECT_EQ(w.GetBodyCount(), 1);
    // The bounds are the world's own box, rewritten in place by the engine.
    world->getScreenBounds().lowerBound.x = 3;
    EXPECT_EQ(world->getScreenBounds().lowerBound.x, 3);
}

// Box2D stops the program on a body whose numbers are not finite: the world
// refuses it with a script error instead.
TEST_F(PhysicsTest, ABodyAtANumberThatIsNotFiniteIsRefused)
{
    const auto with = [](auto change) {
        B2BodyDef def;
        def.type = b2_dynamicBody;
        change(def);
        return def;
    };
    const B2BodyDef refused[] = {with([](B2BodyDef& d) { d.position.Set(NAN, 0); }),
                                 with([](B2BodyDef& d) { d.position.Set(0, INFINITY); }),
                                 with([](B2BodyDef& d) { d.position.Set(2e6f, 0); }),
                                 with([](B2BodyDef& d) { d.angle = NAN; }),
                                 with([](B2BodyDef& d) { d.linearVelocity.Set(0, NAN); }),
                                 with([](B2BodyDef& d) { d.angularVelocity = INFINITY; })};
    for (const B2BodyDef& def : refused) EXPECT_THROW(world->createBody(def), fw::ScriptError);
    EXPECT_EQ(world->b2().GetBodyCount(), 1); // the ground alone
    EXPECT_TRUE(world->createBody(with([](B2BodyDef& d) { d.position.Set(-1e6f, 1e6f); })));
}

TEST_F(PhysicsTest, LeavingTheBoundsSwitchesOff)
{
    world->setGravity(b2Vec2(0, 0));
    auto floor = ground(10);
    auto a = box(5, 9); // resting on the floor: box from (4, 8) to (6, 10)
    step();
    ASSERT_EQ(a->contactCount, 1);

    // The bounds move right until the box's right edge meets their left edge.
    a->body->SetLinearVelocity(b2Vec2(-1, 0));
    setBounds(6, 0, 46, 22);
    step();
    EXPECT_FALSE(a->body->IsEnabled());
    EXPECT_FALSE(a->body->IsAwake());
    EXPECT_EQ(a->body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(a->contactCount, 0); // its contact ended
    EXPECT_EQ(floor->contactCount, 0);
    EXPECT_EQ(world->contactListener().liveCount(), 0u);

    // Far from the bounds it stays off, keeping a velocity given meanwhile,
    // until the bounds reach it on all four sides; then it is solved in the
    // same step.
    setBounds(10, 0, 50, 22);
    a->body->SetLinearVelocity(b2Vec2(0, -3));
    const b2Vec2 p = pos(a);
    step(3);
    EXPECT_EQ(a->body->GetLinearVelocity(), b2Vec2(0, -3));
    EXPECT_FALSE(a->body->IsEnabled());
    EXPECT_EQ(pos(a), p);
    setBounds(5.9f, 0, 46, 22);
    step();
    EXPECT_TRUE(a->body->IsEnabled());
    EXPECT_TRUE(a->body->IsAwake());
    EXPECT_NEAR(pos(a).y, p.y - 0.03f, 1e-4);
}

TEST_F(PhysicsTest, EdgeTouchingBodyEndsInactive)
{
    world->setGravity(b2Vec2(0, 0));
    auto a = box(5, 5); // box from (4, 4) to (6, 6)
    a->body->SetEnabled(false);
    a->body->SetLinearVelocity(b2Vec2(2, 0));
    setBounds(6, 0, 46, 22); // touches the box's right edge from outside
    step();
    EXPECT_FALSE(a->body->IsEnabled());
    EXPECT_EQ(a->body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(pos(a), b2Vec2(5, 5));
}

TEST_F(PhysicsTest, AlwaysActiveBodiesAreNotSwitched)
{
    auto far = box(200, 5);
    B2Body::setAlwaysActive(far->body, true);
    step(10);
    EXPECT_TRUE(far->body->IsEnabled());
    EXPECT_GT(pos(far).y, 5); // it falls

    auto inside = box(10, 5);
    B2Body::setAlwaysActive(inside->body, true);
    inside->body->SetEnabled(false);
    step();
    EXPECT_FALSE(inside->body->IsEnabled());

    // The actor's own switches reach the body.
    auto hud = box(300, 5);
    hud->makeAlwaysSimulate();
    EXPECT_TRUE(B2Body::isAlwaysActive(hud->body));
    hud->makeSometimesSimulate();
    EXPECT_FALSE(B2Body::isAlwaysActive(hud->body));
    step();
    EXPECT_FALSE(hud->body->IsEnabled());
}

TEST_F(PhysicsTest, RecycledBodiesStayOff)
{
    auto a = box(10, 5);
    a->recycled = true;
    a->body->SetEnabled(false);
    step();
    EXPECT_FALSE(a->body->IsEnabled());
    a->recycled = false;
    step();
    EXPECT_TRUE(a->body->IsEnabled());
}

TEST_F(PhysicsTest, NewestBodySeedsFirst)
{
    // Two touching boxes, one left of the bounds' left edge (2.5), one inside.
    world->setGravity(b2Vec2(0, 0));
    for (bool outsideIsOlder : {true, false}) {
        SCOPED_TRACE(outsideIsOlder ? "outside body older" : "outside body newer");
        setBounds(-10, -10, 50, 50);
        std::shared_ptr<Actor> out, in;
        if (outsideIsOlder) {
            out = box(1, 5);   // box from 0 to 2
            in = box(2.9, 5);  // from 1.9 to 3.9
        } else {
            in = box(2.9, 5);
            out = box(1, 5);
        }
        step();
        ASSERT_EQ(out->contactCount, 1);
        setBounds(2.5f, 0, 40, 22);
        step();
        // A newer body inside takes the older one into its island; a newer
        // body outside is seeded first and switched off.
        EXPECT_EQ(out->body->IsEnabled(), outsideIsOlder);
        EXPECT_TRUE(in->body->IsEnabled());
        EXPECT_EQ(in->contactCount, outsideIsOlder ? 1 : 0);
        out->destroy();
        in->destroy();
    }
}

TEST_F(PhysicsTest, PausedBodies)
{
    auto floor = ground(10);
    auto resting = box(5, 9);
    step(50);
    const b2Vec2 rest = pos(resting);

    // At rest under gravity: it does not move, and is not switched off far away.
    B2Body::setPaused(resting->body, true);
    step(100);
    EXPECT_EQ(pos(resting), rest);
    setBounds(100, 0, 140, 22);
    step();
    EXPECT_TRUE(resting->body->IsEnabled());
    setBounds(0, 0, 40, 22);

    // A moving body pushes it: it is solved in that body's island.
    auto pusher = box(1.5, 9);
    pusher->body->SetLinearVelocity(b2Vec2(20, 0));
    step(20);
    EXPECT_GT(pos(resting).x, rest.x + 0.1f);

    // Paused in the air it hangs; unpaused it goes on with its velocity.
    auto flying = box(20, 2);
    flying->body->SetLinearVelocity(b2Vec2(3, 0));
    B2Body::setPaused(flying->body, true);
    step(10);
    EXPECT_EQ(pos(flying), b2Vec2(20, 2));
    B2Body::setPaused(flying->body, false);
    step();
    EXPECT_NEAR(flying->body->GetLinearVelocity().x, 3, 1e-5);
    EXPECT_GT(pos(flying).x, 20);
    EXPECT_GT(pos(flying).y, 2);
}

TEST_F(PhysicsTest, CleanUpDestroysEachBodyOnce)
{
    world->setGravity(b2Vec2(0, 0));
    auto a = box(5, 5);
    auto b = box(6.5, 5);
    b2DistanceJointDef jd;
    jd.Initialize(a->body, b->body, pos(a), pos(b));
    jd.collideConnected = true;
    b2Joint* joint = world->b2().CreateJoint(&jd);
    engine->joints[7] = joint;
    step();
    ASSERT_EQ(a->contactCount, 1);

    // The actor destroys its body: the joint goes from the engine's table,
    // the contact from both tables.
    a->destroy();
    EXPECT_EQ(a->body, nullptr);
    EXPECT_TRUE(engine->joints.empty());
    EXPECT_EQ(b->contactCount, 0);
    EXPECT_EQ(world->b2().GetBodyCount(), 2);

    // The world's clean-up takes the rest; the owners forget their bodies.
    auto c = box(8, 5);
    step();
    world->destroyAllJointsAndBodies();
    EXPECT_EQ(b->body, nullptr);
    EXPECT_EQ(c->body, nullptr);
    EXPECT_EQ(b->contactCount, 0);
    EXPECT_EQ(world->b2().GetBodyCount(), 1); // the ground body
    b->destroy();
    step();
}

TEST_F(PhysicsTest, WorldDroppedBeforeItsActors)
{
    auto floor = ground(10);
    auto a = box(5, 9);
    step(5);
    ASSERT_EQ(a->contactCount, 1);
    engine->world = nullptr;
    world.reset(); // as a scene switch drops it
    EXPECT_EQ(a->body, nullptr);
    EXPECT_EQ(a->contactCount, 0);
    a->destroy(); // nothing left to destroy
}

TEST_F(PhysicsTest, SceneCleanUpWithAWorld)
{
    // The engine's clean-up between scenes: actors in play and resting in a
    // pool, contacts, a joint to the ground body; then the world goes.
    auto floor = ground(10);
    auto a = box(5, 9);
    auto resting = box(8, 9);
    engine->allActors.set(floor->ID, floor);
    engine->allActors.set(a->ID, a);
    resting->recycled = true;
    engine->recycledActorsOfType[0] = std::make_shared<ActorList>(ActorList{resting});
    b2DistanceJointDef jd;
    jd.Initialize(world->getGroundBody(), a->body, b2Vec2(5, 0), pos(a));
    engine->joints[1] = world->b2().CreateJoint(&jd);
    step(3);
    ASSERT_EQ(a->contactCount, 1);
    world.reset(); // the engine holds the only reference now
    engine->cleanup();
    EXPECT_EQ(engine->world, nullptr);
    EXPECT_TRUE(a->destroyed && floor->destroyed && resting->destroyed);
    EXPECT_EQ(a->body, nullptr);
    EXPECT_EQ(floor->contactCount, 0);
    EXPECT_TRUE(engine->joints.empty());
}
