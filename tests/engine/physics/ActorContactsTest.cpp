// Collision records from physics contacts: a box falling onto terrain in
// both fixture orders, records kept while the contact lasts, points on an
// axis of the world, and sensor contacts.

#include <box2d/b2_circle_shape.h>

#include "PhysicsFixture.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {

// Collects the records an actor's collision listeners receive.
struct Recorder {
    std::vector<std::shared_ptr<Collision>> records;
    fw::Dynamic listener()
    {
        return fw::fn([this](std::span<const fw::Dynamic> args) -> fw::Dynamic {
            records.push_back(args[0].as<Collision>());
            return {};
        });
    }
};

void listen(Actor& a, Recorder& r)
{
    a.collisionListeners->push_back(r.listener());
    ++a.collisionListenerCount;
}

} // namespace

TEST_F(PhysicsTest, BoxFallsOntoTerrain)
{
    for (bool groundFirst : {true, false}) {
        SCOPED_TRACE(groundFirst ? "ground first" : "box first");
        std::shared_ptr<Actor> floor, falling;
        if (groundFirst) {
            floor = ground(10);
            falling = box(5, 7);
        } else {
            falling = box(5, 7);
            floor = ground(10);
        }
        Recorder seen, floorSeen;
        listen(*falling, seen);
        listen(*floor, floorSeen);
        for (int i = 0; i < 200 && seen.records.empty(); ++i) {
            step();
            falling->handleCollisions();
            floor->handleCollisions();
        }
        ASSERT_FALSE(seen.records.empty());
        const Collision& c = *seen.records[0];
        EXPECT_EQ(c.thisActor, falling);
        EXPECT_EQ(c.otherActor, floor);
        EXPECT_TRUE(c.thisFromBottom);
        EXPECT_FALSE(c.thisFromTop || c.thisFromLeft || c.thisFromRight);
        EXPECT_TRUE(c.otherFromTop);
        EXPECT_FALSE(c.otherFromBottom || c.otherFromLeft || c.otherFromRight);
        EXPECT_TRUE(c.thisCollidedWithTile);
        EXPECT_FALSE(c.thisCollidedWithActor || c.thisCollidedWithTerrain || c.thisCollidedWithSensor);
        EXPECT_TRUE(c.otherCollidedWithActor);
        EXPECT_FALSE(c.otherCollidedWithTile);
        // Two points along the box's bottom edge, on the terrain's top.
        ASSERT_EQ(c.points->size(), 2u);
        for (const auto& p : *c.points) {
            EXPECT_NEAR(p->y, 10, 0.05);
            EXPECT_GE(p->x, 3.97);
            EXPECT_LE(p->x, 6.03);
            EXPECT_EQ(std::fabs(p->normalY), 1);
        }
        ASSERT_FALSE(floorSeen.records.empty());
        EXPECT_TRUE(floorSeen.records[0]->thisFromTop);
        EXPECT_TRUE(floorSeen.records[0]->otherFromBottom);
        EXPECT_TRUE(floorSeen.records[0]->otherCollidedWithTile);

        // The record is kept while the contact lasts: reported every step,
        // with fresh points and the first step's sides.
        step();
        falling->handleCollisions();
        ASSERT_EQ(seen.records.size(), 2u);
        EXPECT_EQ(seen.records[1], seen.records[0]);
        EXPECT_EQ(falling->collisionsCount, 1);

        // Lifted off, the contact ends and the record goes.
        falling->body->SetTransform(b2Vec2(5, 2), 0);
        step();
        EXPECT_EQ(falling->contactCount, 0);
        EXPECT_EQ(falling->collisionsCount, 0);
        EXPECT_EQ(floor->collisionsCount, 0);
        falling->destroy();
        floor->destroy();
    }
}

TEST_F(PhysicsTest, PointsOnAnAxisAreSkippedWithTheirSidesAndKinds)
{
    // Two balls fall straight onto a floor; the one at x = 0 touches it in a
    // single point at exactly x = 0.
    setBounds(-10, -10, 40, 22);
    auto floor = ground(10, 0);
    auto onAxis = ball(0, 8.5), beside = ball(3, 8.5);
    Recorder seen, control;
    listen(*onAxis, seen);
    listen(*beside, control);
    for (int i = 0; i < 100 && control.records.empty(); ++i) {
        step();
        onAxis->handleCollisions();
        beside->handleCollisions();
    }
    ASSERT_FALSE(control.records.empty());
    EXPECT_EQ(control.records[0]->points->size(), 1u);
    EXPECT_TRUE(control.records[0]->thisFromBottom);
    EXPECT_TRUE(control.records[0]->thisCollidedWithTile);
    EXPECT_TRUE(control.records[0]->otherCollidedWithActor);

    for (int i = 0; i < 3; ++i) {
        step();
        onAxis->handleCollisions();
    }
    ASSERT_GE(seen.records.size(), 3u);
    EXPECT_EQ(onAxis->body->GetPosition().x, 0);
    for (const auto& r : seen.records) {
        EXPECT_TRUE(r->points->empty());
        const bool flags[] = {r->thisFromTop, r->thisFromBottom, r->thisFromLeft, r->thisFromRight,
                              r->otherFromTop, r->otherFromBottom, r->otherFromLeft, r->otherFromRight,
                              r->thisCollidedWithActor, r->thisCollidedWithTerrain, r->thisCollidedWithTile,
                              r->thisCollidedWithSensor, r->otherCollidedWithActor, r->otherCollidedWithTerrain,
                              r->otherCollidedWithTile, r->otherCollidedWithSensor};
        for (bool f : flags) EXPECT_FALSE(f);
    }
}

TEST_F(PhysicsTest, SensorContactsHaveTheirOwnKinds)
{
    world->setGravity(b2Vec2(0, 0));
    // A solid contact read first leaves its points in the shared manifold.
    auto a = box(5, 5);
    auto b = box(6.5, 5);
    auto trigger = box(20, 5);
    b2CircleShape ring;
    ring.m_radius = 2;
    b2FixtureDef fd;
    fd.shape = &ring;
    fd.isSensor = true;
    B2Fixture::create(trigger->body, fd, GameModel::INHERIT_ID);
    auto visitor = box(21, 5);
    visitor->groupID = GameModel::PLAYER_ID;
    step();
    a->handleCollisions();

    Recorder seen;
    listen(*visitor, seen);
    visitor->handleCollisions();
    // The visitor touches the trigger's box (solid) and its ring (sensor).
    ASSERT_EQ(seen.records.size(), 2u);
    int sensors = 0;
    for (const auto& r : seen.records) {
        EXPECT_TRUE(r->thisCollidedWithActor);
        EXPECT_TRUE(r->otherCollidedWithActor);
        if (!r->thisCollidedWithSensor) continue;
        ++sensors;
        EXPECT_TRUE(r->points->empty());
        EXPECT_FALSE(r->thisFromTop || r->thisFromBottom || r->thisFromLeft || r->thisFromRight);
        EXPECT_FALSE(r->otherCollidedWithSensor);
    }
    EXPECT_EQ(sensors, 1);
}

// A collision listener that replaces its actor's shapes (as an animation
// switch does) ends the contact it is told about: the walk goes on without
// the record's gone shapes being looked at again, and the contact is over.
TEST_F(PhysicsTest, ListenerThatReplacesTheShapesEndsItsContactSafely)
{
    auto floor = ground(10);
    auto falling = box(5, 7);
    int told = 0;
    falling->collisionListeners->push_back(fw::fn([&](std::span<const fw::Dynamic>) -> fw::Dynamic {
        ++told;
        if (b2Fixture* shape = falling->body->GetFixtureList()) B2Fixture::destroy(shape);
        return {};
    }));
    ++falling->collisionListenerCount;
    for (int i = 0; i < 200 && told == 0; ++i) {
        step();
        falling->handleCollisions();
    }
    ASSERT_EQ(told, 1);
    EXPECT_EQ(falling->body->GetFixtureList(), nullptr);
    EXPECT_TRUE(falling->collisions->empty()) << "the contact ended with the shape";
    falling->handleCollisions();
    EXPECT_EQ(told, 1);
}
