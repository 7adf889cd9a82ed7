// The engine's regions and terrain regions: creation in pixels, IDs,
// registration and lookup, membership through real contacts, and building
// them (and the terrain outlines) from a scene's definitions.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/behavior/Script.h"
#include "engine/io/DataFileError.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "physics/PhysicsFixture.h"

using namespace brisane;

namespace brisane::test {

namespace {

class EngineRegions : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        Engine::screenWidth = 400; // the step keeps the world's bounds on the screen
        Engine::screenHeight = 220;
    }
    void TearDown() override
    {
        engine->regions.forEach([](int, std::shared_ptr<Region>& r) { r->destroy(); });
        for (auto& [id, t] : engine->terrainRegions) t->destroy();
        PhysicsTest::TearDown();
    }
    // Box extent of a body's fixtures, physics units.
    static b2AABB extent(b2Body* body)
    {
        b2AABB all; // empty at the origin for a body without fixtures
        all.lowerBound.SetZero();
        all.upperBound.SetZero();
        bool first = true;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const b2AABB& b = f->GetAABB(0);
            if (first) all = b;
            else all.Combine(b);
            first = false;
        }
        return all;
    }
};

} // namespace

TEST_F(EngineRegions, IDsCountOnFromTheLargest)
{
    EXPECT_EQ(engine->createBoxRegion(0, 0, 10, 10)->ID, 0);
    auto three = Region::create(engine.get(), 0, 0, {});
    three->ID = 3;
    engine->addRegion(three);
    EXPECT_EQ(engine->nextRegionID(), 4);
    EXPECT_EQ(engine->createBoxRegion(0, 0, 10, 10)->ID, 4);
    engine->removeRegion(4);
    EXPECT_EQ(engine->getRegion(4), nullptr);
    EXPECT_EQ(engine->createCircularRegion(0, 0, 5)->ID, 4);

    // Two regions under one ID stay side by side; the first is found.
    auto again = Region::create(engine.get(), 0, 0, {});
    again->ID = 3;
    engine->addRegion(again);
    EXPECT_EQ(engine->getRegion(3), three);
    auto& table = engine->getRegions();
    EXPECT_EQ(table.size(), 4u);
    engine->createBoxRegion(0, 0, 1, 1);
    EXPECT_EQ(table.size(), 5u); // the table itself, not a copy

    EXPECT_EQ(engine->createBoxTerrainRegion(0, 0, 10, 10)->ID, 0);
    auto t7 = Terrain::create(engine.get(), 0, 0, {}, 1);
    t7->ID = 7;
    engine->addTerrainRegion(t7);
    EXPECT_EQ(engine->createCircularTerrainRegion(0, 0, 4)->ID, 8);
    engine->removeTerrainRegion(8);
    EXPECT_EQ(engine->getTerrainRegion(8), nullptr);
    EXPECT_EQ(engine->nextTerrainRegionID(), 8);
}

TEST_F(EngineRegions, BoxAndCircleRegionsArePlacedByTheirTopLeftCorner)
{
    auto r = engine->createBoxRegion(100, 50, 40, 20);
    EXPECT_NEAR(r->body->GetPosition().x, 12, 1e-5);
    EXPECT_NEAR(r->body->GetPosition().y, 6, 1e-5);
    const b2AABB box = extent(r->body);
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 4, 0.05);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y, 2, 0.05);
    EXPECT_EQ(r->getX(), 100);
    EXPECT_EQ(r->getY(), 50);

    auto c = engine->createCircularRegion(0, 0, 16);
    ASSERT_EQ(c->body->GetFixtureList()->GetShape()->GetType(), b2Shape::e_circle);
    EXPECT_NEAR(c->body->GetFixtureList()->GetShape()->m_radius, 1.6, 1e-6);
    EXPECT_EQ(c->getX(), 0);
    EXPECT_EQ(c->getY(), 0);

    // Given in physics units without offset, a region stays where it is put.
    auto s = std::make_shared<b2PolygonShape>();
    s->SetAsBox(1, 1);
    auto plain = engine->createRegion(3, 4, s);
    EXPECT_NEAR(plain->body->GetPosition().x, 3, 1e-6);
    EXPECT_NEAR(plain->body->GetPosition().y, 4, 1e-6);

    // Box2D stops the program on a region without area, or on a body at a
    // position that is not finite as a float: refused before anything is
    // made, with a script error that says what is wrong.
    const int bodies = world->b2().GetBodyCount();
    const double huge = 1e300;
    const std::pair<std::function<void()>, const char*> refused[] = {
        {[&] { engine->createBoxRegion(0, 0, 0, 20); }, "a polygon has no area"},
        {[&] { engine->createBoxRegion(0, 0, NAN, 20); }, "a polygon has a vertex"},
        {[&] { engine->createBoxRegion(NAN, 0, 10, 10); }, "Region at (NaN, 0): the position is not one"},
        {[&] { engine->createBoxRegion(0, huge, 10, 10); }, "the position is not one the physics world can take"},
        {[&] { engine->createCircularRegion(NAN, 0, 5); }, "the position is not one"},
        {[&] { engine->createCircularRegion(huge, 0, 5); }, "the position is not one"},
        {[&] { engine->createCircularRegion(0, 0, huge); }, "a circle of radius"},
        {[&] { engine->createRegion(NAN, 1, s); }, "the position is not one"},
        {[&] { engine->createBoxTerrainRegion(NAN, 0, 10, 10); }, "Terrain region at (NaN, 0): the position"},
        {[&] { engine->createBoxTerrainRegion(0, huge, 10, 10); }, "the position is not one"},
        {[&] { engine->createCircularTerrainRegion(0, NAN, 5); }, "the position is not one"},
        {[&] { engine->createBoxTerrainRegion(0, 0, huge, 10); }, "a polygon has a vertex"},
    };
    for (const auto& [make, says] : refused) {
        SCOPED_TRACE(says);
        try {
            make();
            ADD_FAILURE() << "not refused";
        } catch (const fw::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(world->b2().GetBodyCount(), bodies);

    // A terrain region is placed by its top-left corner too; its getX and
    // getY measure with the actor's 1 x 1 size, so they give its centre.
    auto t = engine->createBoxTerrainRegion(100, 50, 40, 20);
    EXPECT_EQ(B2Fixture::effectiveGroupID(t->body->GetFixtureList()), GameModel::TERRAIN_ID);
    EXPECT_NEAR(t->body->GetPosition().x, 12, 1e-5);
    EXPECT_NEAR(t->body->GetPosition().y, 6, 1e-5);
    EXPECT_EQ(t->getX(), 120);
    EXPECT_EQ(t->getY(), 60);
}

TEST_F(EngineRegions, WithoutPhysicsABoxRegionJoinsTheRegionsGroup)
{
    Engine::NO_PHYSICS = true;
    auto r = engine->createBoxRegion(100, 50, 40, 20);
    EXPECT_EQ(r->getWidth(), 40);
    EXPECT_EQ(r->getHeight(), 20);
    EXPECT_EQ(r->realX, 100);
    EXPECT_EQ(r->realY, 50);
    auto& members = engine->getGroup(GameModel::REGION_ID)->list;
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0], r);
    engine->removeRegion(r->ID);
    EXPECT_TRUE(members.empty());
}

TEST_F(EngineRegions, IsInRegionNeedsARegisteredRegion)
{
    auto r = engine->createBoxRegion(0, 0, 40, 40);
    auto a = makeActor(2);
    r->addActor(a);
    EXPECT_TRUE(engine->isInRegion(a, r));
    EXPECT_TRUE(engine->isInRegion(a, r->ID)); // scripts also pass the region's ID
    EXPECT_TRUE(engine->isInRegion(a.get(), fw::Dynamic(double(r->ID))));
    EXPECT_FALSE(traces.contains("Region does not exist."));
    const int id = r->ID;
    engine->removeRegion(r->ID);
    EXPECT_FALSE(engine->isInRegion(a, r));
    EXPECT_FALSE(engine->isInRegion(a, id));
    EXPECT_TRUE(traces.contains("Engine:3214: Region does not exist."));
    traces.clear();
    EXPECT_FALSE(engine->isInRegion(a, nullptr));
    EXPECT_TRUE(traces.contains("Region does not exist."));
}

TEST_F(EngineRegions, RecycledActorInsideLeavesOnceAndOthersSayNothing)
{
    auto type = makeType(40, 0);
    type->bodyDef.type = b2_dynamicBody;
    auto r = engine->createBoxRegion(0, 0, 200, 200);
    std::vector<int> entered, left;
    auto record = [](std::vector<int>& into) {
        return fw::fn([&into](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            into.push_back(a[0].as<Actor>()->ID);
            return {};
        });
    };
    r->whenActorEntersListeners->push_back(record(entered));
    r->whenActorExitsListeners->push_back(record(left));
    world->setGravity(b2Vec2(0, 0));
    engine->scene = std::make_shared<Scene>(1, "One"); // the step runs only in a scene

    auto inside = engine->createActorOfType(type, 50, 50, 0);
    auto outside = engine->createActorOfType(type, 300, 50, 0);
    ASSERT_TRUE(inside->body && outside->body);
    for (auto& a : {inside, outside}) { // the image box the seed pass compares with the screen
        B2Body::of(a->body)->origin.Set(-1, -1);
        B2Body::of(a->body)->size.Set(2, 2);
    }
    for (int i = 0; i < 3; ++i) engine->update(10);
    EXPECT_EQ(entered, std::vector<int>{inside->ID});

    engine->recycleActor(inside);
    engine->recycleActor(outside);
    engine->removeActor(outside);
    for (int i = 0; i < 3; ++i) engine->update(10);
    EXPECT_EQ(left, std::vector<int>{inside->ID});
    EXPECT_FALSE(r->containsActor(inside));
}

TEST_F(EngineRegions, TerrainRegionHoldsAFallingBox)
{
    engine->createBoxTerrainRegion(0, 150, 400, 20);
    auto a = box(20, 5, 20, 20); // 2 x 2 units, falling
    step(300);
    EXPECT_NEAR(pos(a).y, 15 - 1, 0.1);
    EXPECT_NEAR(a->body->GetLinearVelocity().y, 0, 0.01);
}

TEST_F(EngineRegions, SceneDefinitionsBecomeRegionsTerrainAndOutlines)
{
    auto scene = std::make_shared<Scene>(1, "One");
    auto sq = std::make_shared<b2PolygonShape>();
    sq->SetAsBox(2, 1);
    scene->regions[5] = std::make_shared<RegionDef>(RegionDef::Shapes{sq}, 5, "Goal", 10, 5);
    scene->regions[6] = std::make_shared<RegionDef>(RegionDef::Shapes{}, 6, "Empty", 0, 0);
    scene->terrainRegions[2] = std::make_shared<TerrainDef>(TerrainDef::Shapes{sq}, 2, "Floor", 0, 15, 4, 0x804020);
    std::vector<std::shared_ptr<b2Shape>> edges;
    for (auto [x1, y1, x2, y2] : {std::array{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 0}}) {
        auto e = std::make_shared<b2EdgeShape>();
        e->SetTwoSided(b2Vec2(float(x1), float(y1)), b2Vec2(float(x2), float(y2)));
        edges.push_back(e);
    }
    scene->wireframes.push_back(std::make_shared<Wireframe>(3, 4, 10.7, 5.2, edges));
    engine->scene = scene;
    engine->master = std::make_shared<fw::Sprite>();
    engine->groups[GameModel::TERRAIN_ID] = std::make_shared<Group>(GameModel::TERRAIN_ID, "Terrain");

    engine->loadTerrain();
    engine->loadRegions();
    engine->loadTerrainRegions();

    auto goal = engine->getRegion(5);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->name, "Goal");
    EXPECT_EQ(goal->getX(), 100); // top-left at the definition's position
    EXPECT_EQ(goal->getY(), 50);
    EXPECT_TRUE(engine->getRegion(6));
    auto floor = engine->getTerrainRegion(2);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->name, "Floor");
    EXPECT_EQ(floor->getFillColor(), 0x804020);
    EXPECT_EQ(floor->getY(), 160); // its centre: the top-left corner is at (0, 150)
    EXPECT_EQ(B2Fixture::effectiveGroupID(floor->body->GetFixtureList()), 4);

    auto& terrain = engine->groups[GameModel::TERRAIN_ID]->list;
    ASSERT_EQ(terrain.size(), 1u);
    EXPECT_EQ(terrain[0]->name, "Terrain");
    EXPECT_EQ(terrain[0]->ID, 100000000);
    EXPECT_EQ(terrain[0]->typeID, -1);
    EXPECT_FALSE(terrain[0]->visible);
    int solidEdges = 0;
    for (b2Fixture* f = terrain[0]->body->GetFixtureList(); f; f = f->GetNext())
        solidEdges += !f->IsSensor() && f->GetShape()->GetType() == b2Shape::e_edge;
    EXPECT_EQ(solidEdges, 3);
    terrain[0]->destroy();

    // Without physics terrain regions and outlines are not built.
    engine->groups[GameModel::TERRAIN_ID]->list.clear();
    Engine::NO_PHYSICS = true;
    engine->loadTerrain();
    engine->loadTerrainRegions();
    EXPECT_TRUE(engine->terrainRegions.empty());
    EXPECT_TRUE(terrain.empty());
}

// A scene's region or terrain region that the physics world cannot take
// ends the load with a data error naming the scene's file and the entry.
TEST_F(EngineRegions, ASceneEntryThePhysicsWorldCannotTakeIsADataError)
{
    auto scene = std::make_shared<Scene>(1, "One");
    engine->scene = scene;
    engine->master = std::make_shared<fw::Sprite>();
    const auto errorOf = [](const std::function<void()>& load) -> std::string {
        try {
            load();
        } catch (const DataFileError& e) {
            return e.what();
        }
        return "no error";
    };
    scene->regions[7] = std::make_shared<RegionDef>(RegionDef::Shapes{}, 7, "Bad", NAN, 0);
    EXPECT_EQ(errorOf([&] { engine->loadRegions(); }),
              "assets/data/scene-1.xml: scene 1 (One): region 7 (\"Bad\"): Region at (NaN, 0): the position is not "
              "one the physics world can take");
    auto sq = std::make_shared<b2PolygonShape>();
    sq->SetAsBox(2, 1);
    scene->terrainRegions[2] = std::make_shared<TerrainDef>(TerrainDef::Shapes{sq}, 2, "Far", 0, 1e300, 1, 0);
    EXPECT_EQ(errorOf([&] { engine->loadTerrainRegions(); }),
              "assets/data/scene-1.xml: scene 1 (One): terrain region 2 (\"Far\"): Terrain region at (0, 1e+300): "
              "the position is not one the physics world can take");
    EXPECT_TRUE(engine->regions.empty());
    EXPECT_TRUE(engine->terrainRegions.empty());
}

namespace {
// The terrain actor of an outline decoded from `data` (pixels), as a scene
// load makes it, without friction.
std::shared_ptr<Actor> outline(Engine& engine, const std::string& data)
{
    std::vector<std::string> pieces;
    for (std::string_view rest = data; !rest.empty();) {
        const size_t comma = rest.find(',');
        pieces.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    DecodedShape decoded = SpriteReader::createShape("wireframe", pieces);
    Wireframe::Shapes edges;
    for (const b2EdgeShape& edge : decoded.edges) edges.push_back(std::make_shared<b2EdgeShape>(edge));
    auto scene = std::make_shared<Scene>(1, "One");
    scene->wireframes.push_back(std::make_shared<Wireframe>(0, 0, decoded.width, decoded.height, edges));
    engine.scene = scene;
    engine.master = std::make_shared<fw::Sprite>();
    engine.groups[GameModel::TERRAIN_ID] = std::make_shared<Group>(GameModel::TERRAIN_ID, "Terrain");
    engine.loadTerrain();
    auto floor = engine.groups[GameModel::TERRAIN_ID]->list.at(0);
    B2Body::setFriction(floor->body, 0);
    return floor;
}
} // namespace

// An outline holds a body on either side: one released inside a closed
// outline comes to rest on its floor, listed either way round.
TEST_F(EngineRegions, AnOutlineHoldsBodiesInsideAsWellAsOutside)
{
    for (const char* data : {"4,0,60,300,60,300,200,0,200", "4,0,200,300,200,300,60,0,60"}) {
        for (bool round : {true, false}) {
            SCOPED_TRACE(std::string(data) + (round ? ", ball" : ", box"));
            auto room = outline(*engine, data);
            auto inside = round ? ball(15, 12) : box(15, 12, 20, 20);
            auto above = round ? ball(15, 2) : box(15, 2, 20, 20);
            step(300);
            EXPECT_NEAR(pos(inside).y, 19, 0.02); // on the floor, 20 units down, from inside
            EXPECT_NEAR(inside->body->GetLinearVelocity().y, 0, 0.01);
            EXPECT_NEAR(pos(above).y, 5, 0.02); // on the roof, 6 units down, from outside
            // Pushed off the roof's edge it falls past the wall outside, caught
            // by nothing that faces in.
            B2Body::setFriction(above->body, 0);
            above->body->SetLinearVelocity(b2Vec2(3, 0));
            step(600);
            EXPECT_GT(pos(above).x, 31);
            EXPECT_GT(pos(above).y, 6);
            EXPECT_NEAR(above->body->GetLinearVelocity().x, 3, 0.05); // a ball rolls over the corner
            EXPECT_GT(above->body->GetLinearVelocity().y, 3);
            room->destroy();
            inside->destroy();
            above->destroy();
        }
    }
}

TEST_F(EngineRegions, BodiesSlideOverTheJointsOfAnOutlineWithoutCatching)
{
    // The edges of a floor meet at x = 10 and x = 20, the outline listed
    // either way round; a body slides along it on the outside (a floor 2
    // units thick, bodies on top) and on the inside (a room 10 units high,
    // bodies on its floor). A ball on lone edges catches on the ends it
    // passes; a box is checked too.
    struct Case {
        const char* data;
        double startX, restY;
    };
    const Case cases[] = {{"6,0,100,100,100,200,100,300,100,300,120,0,120", 8.5, 9},
                          {"6,0,120,300,120,300,100,200,100,100,100,0,100", 8.5, 9},
                          {"6,0,0,300,0,300,100,200,100,100,100,0,100", 6, 9},
                          {"6,0,100,100,100,200,100,300,100,300,0,0,0", 6, 9}};
    for (const Case& c : cases) {
        for (bool round : {true, false}) {
            SCOPED_TRACE(std::string(c.data) + (round ? ", ball" : ", box"));
            auto floor = outline(*engine, c.data);

            // A body 2 units across at rest on the floor, then pushed along it.
            auto a = round ? ball(c.startX, c.restY) : box(c.startX, c.restY, 20, 20);
            B2Body::setFriction(a->body, 0);
            step(30);
            const float restY = pos(a).y;
            EXPECT_NEAR(restY, c.restY, 0.02); // the shapes' skins keep it a little above
            a->body->SetLinearVelocity(b2Vec2(3, 0));
            float slowest = 3, highest = restY, lowest = restY;
            for (int i = 0; i < 500; ++i) {
                step();
                slowest = std::min(slowest, a->body->GetLinearVelocity().x);
                highest = std::max(highest, pos(a).y);
                lowest = std::min(lowest, pos(a).y);
            }
            EXPECT_GT(pos(a).x, 20.2); // over both joints
            EXPECT_NEAR(slowest, 3, 1e-4);
            EXPECT_NEAR(highest, restY, 1e-4);
            EXPECT_NEAR(lowest, restY, 1e-4);
            floor->destroy();
            a->destroy();
        }
    }
}

TEST_F(EngineRegions, SceneCleanUpReleasesRegionsTerrainAndJoints)
{
    auto r = engine->createBoxRegion(0, 0, 100, 100);
    auto t = engine->createBoxTerrainRegion(0, 150, 400, 20);
    // A listener that holds its own region: a cycle that only clean-up breaks.
    r->whenActorEntersListeners->push_back(
        fw::fn([keep = r](std::span<const fw::Dynamic>) -> fw::Dynamic { return {}; }));
    auto a = box(2, 2), b = box(5, 2);
    engine->createStickJoint(a->body, b->body);
    const std::weak_ptr<Region> region = r;
    const std::weak_ptr<Terrain> terrain = t;
    r.reset();
    t.reset();
    engine->scene = std::make_shared<Scene>(1, "One");
    for (int i = 0; i < 3; ++i) engine->update(10);
    ASSERT_FALSE(region.lock()->getContainedActors()->size() == 0);

    engine->cleanup();
    EXPECT_TRUE(region.expired());
    EXPECT_TRUE(terrain.expired());
    EXPECT_TRUE(engine->joints.empty());
    EXPECT_TRUE(engine->regions.empty());
}

} // namespace brisane::test
