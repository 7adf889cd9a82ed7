// The scripting interface on regions: creation with the memory of the last
// one, lookup, removal, the registry's regions and the actors inside.

#include "../physics/PhysicsFixture.h"
#include "engine/behavior/Script.h"
#include "engine/models/Region.h"

using namespace brisane;

namespace {

// Going through the registry by class and method name also exercises the conversion of Dynamic
// arguments and results, which the direct Script:: calls skip.
fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args = {})
{
    return fw::Registry::get().callStatic("com.brisane.behavior.Script", name, args);
}

class ScriptRegions : public test::PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        Script::engine = engine.get();
    }
    void TearDown() override
    {
        // The regions are destroyed while the engine is still in place, so the base TearDown has
        // to come last.
        engine->regions.forEach([](int, std::shared_ptr<Region>& r) { r->destroy(); });
        Script::resetStatics();
        PhysicsTest::TearDown();
    }
};

} // namespace

TEST_F(ScriptRegions, CreateFindListAndRemove)
{
    auto r = Script::createBoxRegion(100, 50, 40, 20);
    EXPECT_EQ(Script::getLastCreatedRegion(), r);
    EXPECT_EQ(r->getX(), 100);
    fw::Dynamic c = byName("createCircularRegion", {0, 0, 16});
    EXPECT_EQ(c.as<Region>(), Script::getLastCreatedRegion());
    // IDs count up from 0 in order of creation, so the box is region 0 and the circle is region 1.
    EXPECT_EQ(Script::getRegion(1), c.as<Region>());
    EXPECT_EQ(byName("getRegion", {0}).as<Region>(), r);

    auto all = byName("getAllRegions").asArray();
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].as<Region>(), r);

    byName("removeRegion", {0});
    EXPECT_EQ(Script::getAllRegions().size(), 1u);
    // The test's own pointer keeps r alive after its removal, so it can still be asked about.
    EXPECT_FALSE(Script::isInRegion(makeActor(2), r));
    EXPECT_TRUE(traces.contains("Region does not exist."));
    EXPECT_EQ(Script::getLastCreatedRegion(), c.as<Region>());
}

TEST_F(ScriptRegions, ActorsInRegionInEntryOrderWithNullForTheGone)
{
    auto r = Script::createBoxRegion(0, 0, 100, 100);
    auto a = box(2, 2), b = box(4, 4);
    // Only a is entered in the engine's table, while both actors enter the region, b first. The
    // result keeps a slot for each: b's slot 0 holds null instead of being skipped, so the size
    // stays 2.
    engine->allActors.set(a->ID, a);
    r->addActor(b);
    r->addActor(a);
    EXPECT_TRUE(byName("isInRegion", {fw::Dynamic(std::static_pointer_cast<fw::Object>(a)),
                                      fw::Dynamic(std::static_pointer_cast<fw::Object>(r))})
                    .toBool());
    auto inside = Script::getActorsInRegion(r);
    ASSERT_EQ(inside->size(), 2u);
    EXPECT_TRUE((*inside)[0].isNull()); // b is not in the engine's table
    EXPECT_EQ((*inside)[1].as<Actor>(), a);
    // A null region is an error for the script, not an empty list.
    EXPECT_THROW(Script::getActorsInRegion(nullptr), fw::ScriptError);
}
