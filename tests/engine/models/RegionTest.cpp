// Regions: the queue of entries and exits, sizes from shapes, resizing,
// the mouse test, and membership fed by real contacts.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <vector>

#include "../physics/PhysicsFixture.h"
#include "engine/input/Input.h"
#include "engine/models/Region.h"

using namespace brisane;

namespace brisane::test {

namespace {

// Drives a `Region` by queued calls and by real contacts, and compares the entries and exits it
// reports. Shapes and positions are given in world units while sizes and `getX`/`getY` are in
// pixels, ten to the unit. `region()` hooks recorders to both listener lists, and `addActor` and
// `removeActor` only queue a change, so `events` fills when `innerUpdate` runs. The remaining
// tests check the size taken from shapes or bounds, resizing, and the mouse test.
std::shared_ptr<b2Shape> boxShape(double halfW, double halfH, double cx = 0, double cy = 0)
{
    auto s = std::make_shared<b2PolygonShape>();
    s->SetAsBox(float(halfW), float(halfH), b2Vec2(float(cx), float(cy)), 0);
    return s;
}

std::shared_ptr<b2Shape> circleShape(double r)
{
    auto s = std::make_shared<b2CircleShape>();
    s->m_radius = float(r);
    return s;
}

class RegionTest : public PhysicsTest {
protected:
    std::vector<std::string> events; // "+ID" entered, "-ID" left

    void TearDown() override
    {
        // The regions go before the base teardown, while the physics set up by the base class is
        // still there for them to leave.
        for (auto& r : regions) r->destroy();
        regions.clear();
        PhysicsTest::TearDown();
    }
    std::vector<std::shared_ptr<Region>> regions;

    // `x` and `y` are the centre in world units. The region is kept in `regions` so that
    // `TearDown` destroys it.
    std::shared_ptr<Region> region(const Region::Shapes& shapes, double x = 10, double y = 10)
    {
        auto r = Region::create(engine.get(), x, y, shapes);
        r->whenActorEntersListeners->push_back(recorder("+"));
        r->whenActorExitsListeners->push_back(recorder("-"));
        regions.push_back(r);
        return r;
    }
    fw::Dynamic recorder(const std::string& sign)
    {
        // `sign` is copied because the listener outlives this call. The first argument is the
        // actor, and its ID is read at delivery time, so it must be set before `innerUpdate`.
        return fw::fn([this, sign](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            events.push_back(sign + std::to_string(a[0].as<Actor>()->ID));
            return {};
        });
    }
    std::shared_ptr<Actor> member(int ID)
    {
        auto a = makeActor(2);
        // A fixed ID in place of the one from `makeActor` lets the tests spell out the expected
        // events.
        a->ID = ID;
        return a;
    }
};

} // namespace

TEST_F(RegionTest, QueuedChangesAreReportedAtTheNextUpdate)
{
    auto r = region({boxShape(1, 1)});
    auto a = member(1), b = member(2), c = member(3);

    // Entry and exit within one step: both, entry first.
    r->addActor(a);
    r->removeActor(a);
    EXPECT_TRUE(events.empty());
    r->innerUpdate(10, true);
    EXPECT_EQ(events, (std::vector<std::string>{"+1", "-1"}));
    EXPECT_FALSE(r->containsActor(a));

    // Exit and re-entry within one step cancel out.
    events.clear();
    r->addActor(a);
    r->innerUpdate(10, true);
    r->removeActor(a);
    r->addActor(a);
    r->innerUpdate(10, true);
    // The one "+1" is from the first update; the second update, with the exit and re-entry, adds
    // nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"+1"}));
    EXPECT_TRUE(r->containsActor(a));

    // Entries are reported last queued first.
    events.clear();
    r->addActor(b);
    r->addActor(c);
    r->addActor(a); // inside already: nothing
    r->innerUpdate(10, true);
    EXPECT_EQ(events, (std::vector<std::string>{"+3", "+2"}));
    EXPECT_EQ(r->getContainedActors()->size(), 3u);
}

TEST_F(RegionTest, AnyActorCanLeaveButOnlyOncePerStep)
{
    auto r = region({boxShape(1, 1)});
    // An actor whose ID is `UNSET_ID` is passed over like a null one: its `addActor` gives no
    // event and no membership.
    auto a = member(1), stranger = member(2), unset = member(Region::UNSET_ID);
    r->addActor(a);
    r->addActor(unset);
    r->addActor(nullptr);
    r->innerUpdate(10, true);
    EXPECT_EQ(events, (std::vector<std::string>{"+1"}));

    events.clear();
    r->removeActor(a);
    r->removeActor(a);
    r->removeActor(stranger);
    r->removeActor(nullptr);
    r->innerUpdate(10, true);
    // Exits are delivered last-queued first; one that never entered leaves too.
    EXPECT_EQ(events, (std::vector<std::string>{"-2", "-1"}));
    EXPECT_FALSE(r->containsActor(a));
    EXPECT_FALSE(r->containsActor(unset));
    EXPECT_FALSE(r->containsActor(nullptr));
}

TEST_F(RegionTest, AListenerRemovingItselfDoesNotSkipTheNext)
{
    auto r = region({boxShape(1, 1)});
    // Drops the recorder that `region()` installed, so the listener that removes itself stands
    // first.
    r->whenActorEntersListeners->clear();
    int second = 0;
    fw::Dynamic self = fw::fn([&](std::span<const fw::Dynamic> a) -> fw::Dynamic {
        // The second argument is the listener list itself, not a copy, so the erase changes the
        // list while it is being walked.
        auto list = a[1].asArray();
        list->erase(list->begin());
        return {};
    });
    r->whenActorEntersListeners->push_back(self);
    r->whenActorEntersListeners->push_back(counter(second));
    r->addActor(member(1));
    r->innerUpdate(10, true);
    // The erase moves the counter from index 1 to 0. A walk that simply went on to index 1 would
    // miss it and leave `second` at 0.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(r->whenActorEntersListeners->size(), 1u);
}

TEST_F(RegionTest, SizeComesFromTheShapes)
{
    // Two 32 x 32 boxes side by side measure together; a circle is its diameter.
    auto two = region({boxShape(1.6, 1.6, 1.6, 0), boxShape(1.6, 1.6, -1.6, 0)});
    // Each box is 3.2 units wide with its centre at 1.6 or -1.6, so together they run from -3.2 to
    // 3.2: 6.4 units, or 64 pixels.
    EXPECT_EQ(two->getWidth(), 64);
    EXPECT_EQ(two->getHeight(), 32);
    EXPECT_EQ(two->cacheWidth, 64);
    EXPECT_FALSE(two->isCircle);
    int sensors = 0, fixtures = 0;
    for (b2Fixture* f = two->body->GetFixtureList(); f; f = f->GetNext()) {
        ++fixtures;
        sensors += f->IsSensor();
        EXPECT_EQ(B2Fixture::effectiveGroupID(f), GameModel::REGION_ID);
    }
    // Compares two counts instead of a fixed number, so the test does not depend on how many
    // fixtures the region makes per shape.
    EXPECT_EQ(sensors, fixtures);
    EXPECT_FALSE(two->solid);
    EXPECT_EQ(two->name, "Region");

    auto round = region({circleShape(1.6)});
    EXPECT_TRUE(round->isCircle);
    // The radius is stored as a float, and 1.6 has no exact float value, hence the tolerance.
    EXPECT_NEAR(round->getWidth(), 32, 1e-4);
    EXPECT_NEAR(round->originalHeight, 32, 1e-4);

    // A circle after a polygon is refused, and nothing stays in the world.
    const int bodies = world->b2().GetBodyCount();
    EXPECT_THROW(Region::create(engine.get(), 0, 0, {boxShape(1, 1), circleShape(1)}), fw::ScriptError);
    EXPECT_EQ(world->b2().GetBodyCount(), bodies);
}

TEST_F(RegionTest, WithoutPhysicsTheBoundsGiveTheSize)
{
    Engine::NO_PHYSICS = true;
    // The width is rounded to whole pixels and loses its sign: 10.5 becomes 11 and -7.4 becomes 7.
    for (auto [w, expected] : {std::pair{10.5, 11.0}, {-7.4, 7.0}, {40.0, 40.0}}) {
        auto r = Region::create(engine.get(), 10, 5, {}, fw::Rect{0, 0, w, 20});
        EXPECT_EQ(r->getWidth(), expected) << w;
        EXPECT_EQ(r->getHeight(), 20);
        // The position is still scaled by ten, from (10, 5) to (100, 50), although there is no
        // body to hold it.
        EXPECT_EQ(r->realX, 100);
        EXPECT_EQ(r->realY, 50);
        EXPECT_EQ(r->body, nullptr);
        // Made without `region()`, so `TearDown` does not know it and it has to be destroyed here.
        r->destroy();
    }
}

TEST_F(RegionTest, ResizingKeepsTheTopLeftCorner)
{
    // A box 100 x 40 with its top-left corner at (50, 50).
    auto r = region({boxShape(5, 2)}, 10, 7);
    // The centre (10, 7) is pixel (100, 70); less half the size, 50 and 20, that gives the corner
    // (50, 50).
    ASSERT_EQ(r->getWidth(), 100);
    EXPECT_EQ(r->getX(), 50);
    EXPECT_EQ(r->getY(), 50);
    r->setRegionSize(200, 40);
    EXPECT_EQ(r->getWidth(), 200);
    EXPECT_EQ(r->cacheWidth, 200);
    EXPECT_EQ(r->getX(), 50);
    EXPECT_EQ(r->getY(), 50);
    int fixtures = 0;
    for (b2Fixture* f = r->body->GetFixtureList(); f; f = f->GetNext()) {
        ++fixtures;
        EXPECT_TRUE(f->IsSensor());
    }
    // The resized shape replaces the old fixture; one left behind would keep the old area active
    // as well.
    EXPECT_EQ(fixtures, 1);
    r->setRegionDiameter(30);
    // Goes back to the size at creation, 100 x 40, not to the 200 x 40 set before the circle.
    r->resetSize();
    EXPECT_EQ(r->getWidth(), 100);
    EXPECT_EQ(r->getHeight(), 40);
    EXPECT_EQ(r->getX(), 50);
    r->setLocation(0, 0);
    EXPECT_EQ(r->getX(), 0);
    // With the corner at 0 and a width of 100 the centre is at pixel 50, which is 5 units.
    EXPECT_NEAR(r->body->GetPosition().x, 5, 1e-5);
}

TEST_F(RegionTest, MouseOverIncludesLeftAndTopEdgesOnly)
{
    auto r = region({boxShape(1, 1)}, 2, 2); // 20 x 20 at top-left (10, 10)
    struct Case {
        double x, y;
        bool over;
    };
    for (Case c : {Case{10, 10, true}, {29.9, 29.9, true}, {30, 15, false}, {15, 30, false}, {9.9, 15, false}}) {
        Input::mouseX = c.x;
        Input::mouseY = c.y;
        EXPECT_EQ(r->isMouseOver(), c.over) << c.x << "," << c.y;
    }
    // The mouse position is static and would carry over into later tests.
    Input::mouseX = Input::mouseY = 0;
}

TEST_F(RegionTest, FallingActorEntersAndLeaves)
{
    auto r = region({boxShape(2, 1)}, 20, 8); // rows 7 to 9
    auto a = box(20, 2, 10, 10);
    // Positive y points down, so this sends the actor from y 2 towards the region.
    a->body->SetLinearVelocity(b2Vec2(0, 20));
    bool entered = false;
    for (int i = 0; i < 150; ++i) {
        step();
        // Contacts made during the step are queued, so the update has to follow it for the change
        // to show in the same round.
        r->innerUpdate(10, true);
        if (!entered && !events.empty()) {
            entered = true;
            EXPECT_TRUE(r->containsActor(a));
            EXPECT_LT(a->body->GetPosition().y, 9);
        }
    }
    // Exactly one entry and one exit over all 150 steps: staying inside for several steps reports
    // nothing further.
    EXPECT_EQ(events, (std::vector<std::string>{"+" + std::to_string(a->ID), "-" + std::to_string(a->ID)}));
    EXPECT_FALSE(r->containsActor(a));
}

} // namespace brisane::test
