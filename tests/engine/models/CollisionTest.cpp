// Collision records, their pool, group responses; groups.

#include <gtest/gtest.h>

#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Actor.h"
#include "engine/models/Group.h"

using namespace brisane;

namespace {
// The pool and the response table are static. Resetting them after each test keeps recycled
// records and responses from reaching the next one, where the order and size checks would fail.
struct CollisionPool : ::testing::Test {
    void TearDown() override { Collision::resetStatics(); }
};
} // namespace

TEST_F(CollisionPool, GetAndRecycleAreLastInFirstOut)
{
    auto fresh = Collision::get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->points->empty());
    EXPECT_FALSE(fresh->thisFromTop || fresh->remove || fresh->useBounds);

    auto a = Collision::get();
    auto b = Collision::get();
    a->thisFromLeft = true;
    // Recycled as a then b, so b lies on top and is the first to come back.
    Collision::recycle(a);
    Collision::recycle(b);
    EXPECT_FALSE(a->thisFromLeft); // cleared on the way in
    EXPECT_EQ(Collision::get(), b);
    EXPECT_EQ(Collision::get(), a);
    EXPECT_NE(Collision::get(), a); // empty again: a new record
}

TEST_F(CollisionPool, ClearKeepsThePointListAndGroups)
{
    auto r = Collision::get();
    // A second reference to the list lets the test tell emptying it in place from replacing it.
    // The difference matters because switchData makes two records share one list.
    auto points = r->points;
    for (int i = 0; i < 3; ++i) points->push_back(std::make_shared<CollisionPoint>(i, i, 0, 1));
    r->groupA = 4;
    r->groupB = 5;
    r->bounds = {1, 2, 3, 4};
    r->clear();
    EXPECT_EQ(r->points, points);
    EXPECT_TRUE(points->empty());
    EXPECT_EQ(r->groupA, 4);
    EXPECT_EQ(r->groupB, 5);
    EXPECT_EQ(r->bounds, fw::Rect{});
}

TEST_F(CollisionPool, SwitchDataSeesTheOtherSide)
{
    // Each side's flags cross over: thisFromTop becomes the twin's otherFromTop, and
    // otherFromBottom becomes its thisFromBottom. Values that describe the pair as a whole, such
    // as solidCollision, are carried over as they are.
    auto r = Collision::get();
    r->thisFromTop = true;
    r->otherFromBottom = true;
    r->thisCollidedWithTile = true;
    r->groupA = 1;
    r->groupB = 2;
    r->solidCollision = true;
    auto twin = Collision::get();
    // Set before the switch, so the later check can show that switchData leaves this flag alone.
    twin->remove = true;
    EXPECT_EQ(r->switchData(twin), twin);
    EXPECT_TRUE(twin->thisFromBottom);
    EXPECT_TRUE(twin->otherFromTop);
    EXPECT_FALSE(twin->thisFromTop);
    EXPECT_TRUE(twin->otherCollidedWithTile);
    EXPECT_EQ(twin->groupA, 1); // copied, not swapped
    EXPECT_EQ(twin->groupB, 2);
    EXPECT_TRUE(twin->solidCollision);
    EXPECT_TRUE(twin->remove); // untouched
    EXPECT_EQ(twin->getLinkedCollision(), r);
    EXPECT_EQ(r->getLinkedCollision(), twin);
    r->points->push_back(std::make_shared<CollisionPoint>(1, 2, 0, -1));
    EXPECT_EQ(twin->points->size(), 1u); // the same list

    // With no record to fill, switchData returns null and leaves the source unlinked.
    auto lone = Collision::get();
    EXPECT_EQ(lone->switchData(nullptr), nullptr);
    EXPECT_EQ(lone->getLinkedCollision(), nullptr);
}

TEST_F(CollisionPool, TwinsDoNotKeepEachOther)
{
    std::weak_ptr<Collision> gone;
    {
        // Made directly rather than taken from the pool, so the local pointers are the only owners
        // here. If the twins' links owned each other, the cycle would keep both alive after the
        // block and the weak pointer would not expire.
        auto r = std::make_shared<Collision>();
        auto twin = std::make_shared<Collision>();
        r->switchData(twin);
        gone = r;
    }
    EXPECT_TRUE(gone.expired());
}

TEST_F(CollisionPool, ResponsesBetweenGroupsOfTypes)
{
    // The fourth argument is the group: A and B share group 4, C is in group 6. Responses are
    // keyed by these groups and not by type, so the A and B pair makes a single entry, 4 to 4.
    auto t1 = std::make_shared<ActorType>(1, 0, "A", 4, 0, nullptr, B2BodyDef{}, 1, false, false, false);
    auto t2 = std::make_shared<ActorType>(2, 0, "B", 4, 0, nullptr, B2BodyDef{}, 1, false, false, false);
    auto t3 = std::make_shared<ActorType>(3, 0, "C", 6, 0, nullptr, B2BodyDef{}, 1, false, false, false);
    Collision::addResponse(t1.get(), t2.get(), "sensor");
    EXPECT_EQ(Collision::collisionResponses->size(), 1u);
    EXPECT_EQ(Collision::collisionResponses->get(4).asIntMap()->get(4).asString(), "sensor");
    Collision::addResponse(t1.get(), t3.get(), "solid");
    Collision::addResponse(t3.get(), t1.get(), "sensor"); // a later one replaces both ways
    EXPECT_EQ(Collision::collisionResponses->get(4).asIntMap()->get(6).asString(), "sensor");
    EXPECT_EQ(Collision::collisionResponses->get(6).asIntMap()->get(4).asString(), "sensor");
}

TEST(Group, TextAndMembers)
{
    Group g(3, "Actors");
    EXPECT_EQ(g.toString(), "[Group 3,Actors]");
    auto a = std::make_shared<Actor>();
    // The list accepts the same actor twice, which gives the removal below two entries to clear.
    g.addChild(a);
    g.addChild(a);
    EXPECT_EQ(g.list.size(), 2u);
    g.removeChild(a.get()); // a removed actor is forgotten altogether
    EXPECT_TRUE(g.list.empty());
}
