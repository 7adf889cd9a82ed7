// Contact bookkeeping: ordinary contacts in both actors' tables, ends that
// come twice or for contacts never filed, region entry and exit, and the
// contacts of two regions or of a region and a terrain region.

#include <box2d/b2_polygon_shape.h>

#include <string>

#include "PhysicsFixture.h"
#include "framework/rt/Reflect.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {

// A region that logs what the contact listener tells it.
class LoggingRegion : public Actor {
    FW_CLASS_INFO
public:
    std::vector<std::string> log;
    void addActor(const std::shared_ptr<Actor>& a) { log.push_back("in " + std::to_string(a->ID)); }
    void removeActor(const std::shared_ptr<Actor>& a) { log.push_back("out " + std::to_string(a->ID)); }

    static std::shared_ptr<LoggingRegion> make(Engine* engine, int ID, double x, double y, double size)
    {
        auto r = std::make_shared<LoggingRegion>();
        Actor::Args args;
        args.engine = engine;
        args.ID = ID;
        args.groupID = GameModel::REGION_ID;
        args.x = x;
        args.y = y;
        args.width = args.height = size;
        args.physicsMode = 0;
        r->construct(args, Kind::Region);
        r->isRegion = true;
        B2Body::setIgnoreGravity(r->body, true);
        return r;
    }
};

const fw::ClassInfo& LoggingRegion::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<LoggingRegion>("test.LoggingRegion", &Actor::staticClassInfo())
            .method("addActor", &LoggingRegion::addActor)
            .method("removeActor", &LoggingRegion::removeActor)
            .build();
    return info;
}

using Log = std::vector<std::string>;

} // namespace

class ContactListenerTest : public PhysicsTest {
protected:
    std::shared_ptr<LoggingRegion> region(double x, double y, double size = 60)
    {
        auto r = LoggingRegion::make(engine.get(), nextID++, x, y, size);
        actors.push_back(r);
        return r;
    }
    void SetUp() override
    {
        PhysicsTest::SetUp();
        world->setGravity(b2Vec2(0, 0));
    }
};

TEST_F(ContactListenerTest, OrdinaryContactsEndOnce)
{
    auto a = box(5, 5);
    auto b = box(6.5, 5);
    step();
    ASSERT_EQ(a->contactCount, 1);
    ASSERT_EQ(b->contactCount, 1);
    b2Contact* c = nullptr;
    a->contacts->forEach([&](const b2Contact*, b2Contact* k) { c = k; });
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(b->contacts->exists(c));

    // An end reported twice (the engine's clean-up, then Box2D) counts once.
    world->contactListener().EndContact(c);
    world->contactListener().EndContact(c);
    EXPECT_EQ(a->contactCount, 0);
    EXPECT_EQ(b->contactCount, 0);
    EXPECT_FALSE(world->contactListener().isLive(c));

    // Destroying the body ends nothing more; an actor whose tables are gone
    // is skipped.
    auto d = box(8, 5);
    step();
    ASSERT_EQ(d->contactCount, 1);
    d->contacts = nullptr;
    d->collisions = nullptr;
    b->destroy();
    EXPECT_EQ(a->contactCount, 0);
    EXPECT_EQ(world->contactListener().liveCount(), 0u);
}

TEST_F(ContactListenerTest, RegionEntryAndExit)
{
    auto r = region(10, 10);      // from 7 to 13
    auto a = box(10, 10);         // inside, with a second fixture
    a->addRectangularShape(0, 0, 10, 10);
    step();
    // The actor enters with each touching fixture (a region ignores the
    // second), and keeps both contacts as region contacts.
    EXPECT_EQ(r->log, (Log{"in 2", "in 2"}));
    EXPECT_EQ(a->regionContacts->size(), 2u);
    EXPECT_EQ(a->contactCount, 0);
    EXPECT_EQ(r->contactCount, 0);

    // One fixture stops touching: the actor stays inside.
    B2Fixture::destroy(a->getLastCreatedFixture());
    EXPECT_EQ(r->log.size(), 2u);
    EXPECT_EQ(a->regionContacts->size(), 1u);
    // The last one stops touching: it leaves.
    a->body->SetTransform(b2Vec2(30, 10), 0);
    step();
    EXPECT_EQ(r->log, (Log{"in 2", "in 2", "out 2"}));
    EXPECT_TRUE(a->regionContacts->empty());
}

TEST_F(ContactListenerTest, RecycledActorLeavesAtOnce)
{
    auto r = region(10, 10);
    auto a = box(10, 10);
    a->addRectangularShape(0, 0, 10, 10);
    step();
    a->recycled = true;
    B2Fixture::destroy(a->getLastCreatedFixture());
    EXPECT_EQ(r->log.back(), "out 2");
}

TEST_F(ContactListenerTest, RegionsAndTerrainRegionsMakeOrdinaryContacts)
{
    auto r1 = region(10, 10);
    auto r2 = region(14, 10);
    auto terrain = box(9, 13.5);
    terrain->isTerrainRegion = true;
    step();
    // Neither enters the other; each contact is in both contacts tables.
    EXPECT_TRUE(r1->log.empty());
    EXPECT_TRUE(r2->log.empty());
    EXPECT_EQ(r1->contactCount, 2);
    EXPECT_EQ(r2->contactCount, 1);
    EXPECT_EQ(terrain->contactCount, 1);
    EXPECT_TRUE(terrain->regionContacts->empty());

    // At their end both are taken out of both tables.
    r2->body->SetTransform(b2Vec2(30, 10), 0);
    terrain->body->SetTransform(b2Vec2(10, 30), 0);
    step();
    EXPECT_EQ(r1->contactCount, 0);
    EXPECT_EQ(r2->contactCount, 0);
    EXPECT_EQ(terrain->contactCount, 0);
    EXPECT_TRUE(r1->log.empty());
}

// Contacts are known by identity, never by a counter that wraps: a contact
// keeps its place in the actors' tables, and its collision record, however
// many contacts begin and end after it.
TEST_F(ContactListenerTest, AContactOutlivesAnyNumberOfLaterOnes)
{
    auto a = box(5, 5);
    auto b = box(6.5, 5);
    step();
    ASSERT_EQ(a->contactCount, 1);
    b2Contact* first = nullptr;
    a->contacts->forEach([&](const b2Contact*, b2Contact* k) { first = k; });
    a->handleCollisions();
    ASSERT_EQ(a->collisions->size(), 1u);

    // 5,002 short contacts of the same actor, each with a body of its own.
    for (int i = 0; i < 5002; ++i) {
        auto c = box(3.5, 5);
        step();
        ASSERT_EQ(a->contactCount, 2) << i;
        c->destroy();
        ASSERT_EQ(a->contactCount, 1) << i;
    }
    EXPECT_TRUE(a->contacts->exists(first));
    EXPECT_TRUE(b->contacts->exists(first));
    EXPECT_EQ(a->collisions->size(), 1u);
    EXPECT_TRUE(world->contactListener().isLive(first));
    EXPECT_EQ(world->contactListener().liveCount(), 1u);
}
