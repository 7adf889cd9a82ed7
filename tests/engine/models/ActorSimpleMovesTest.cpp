// Moves of the simple collision mode and the collision records they leave:
// a mover with one 16 x 16 hitbox (group 3) against the scene's tile actor
// (a grid of 32 x 32 cells, group 1), plain boxes and regions.

#include <memory>
#include <vector>

#include "ActorFixture.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Masklist.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/utils/Utils.h"
#include "framework/rt/Reflect.h"

namespace brisane::test {
namespace {

// A region stand-in that records the actors it is told about.
class FakeRegion : public Actor {
    FW_CLASS_INFO
public:
    std::vector<Actor*> entered;
    void addActor(const std::shared_ptr<Actor>& a) { entered.push_back(a.get()); }
    static std::shared_ptr<FakeRegion> make(const Args& args)
    {
        auto r = std::make_shared<FakeRegion>();
        r->construct(args);
        return r;
    }
};

const fw::ClassInfo& FakeRegion::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<FakeRegion>("test.FakeRegion", &Actor::staticClassInfo())
                                          .method("addActor", &FakeRegion::addActor)
                                          .build();
    return info;
}

} // namespace

class SimpleMoves : public ActorTest {
protected:
    std::shared_ptr<Actor> mover, tiles;
    std::shared_ptr<Grid> grid;
    std::shared_ptr<Group> terrain;
    const fw::Dynamic groups = fw::Dynamic(fw::newArray()); // not null: stop at the hitbox's collide types
    std::vector<std::shared_ptr<Actor>> made; // destroyed at the end: records link actors both ways

    void SetUp() override
    {
        ActorTest::SetUp();
        useModel(gameXml("", "", R"(<c g1="3" g2="1"/><c g1="3" g2="3"/>)"));
        terrain = addGroup(GameModel::TERRAIN_ID, "Terrain");

        grid = std::make_shared<Grid>(320, 320, 32, 32);
        Actor::Args t;
        t.engine = engine.get();
        t.ID = Utils::INTEGER_MAX;
        t.groupID = GameModel::TERRAIN_ID;
        t.width = t.height = 320;
        t.shape = std::shared_ptr<Mask>(grid);
        t.physicsMode = 1;
        tiles = Actor::create(t);
        terrain->addChild(tiles);
        made.push_back(tiles);

        mover = box(GameModel::ACTOR_ID, 16, 16, 70, 8);
        Collision::recycledCollisions.clear();
    }
    void TearDown() override
    {
        for (auto& a : made) a->destroy();
        ActorTest::TearDown();
    }

    // An actor of the group with one hitbox of its size, centred on (x, y).
    std::shared_ptr<Actor> box(int group, double w, double h, double x, double y, bool solid = true)
    {
        Actor::Args a;
        a.engine = engine.get();
        a.ID = 7;
        a.groupID = group;
        a.width = w;
        a.height = h;
        a.physicsMode = 1;
        auto list = std::make_shared<Masklist>(std::vector<std::shared_ptr<Mask>>{std::make_shared<Hitbox>(
                                                   int32_t(w), int32_t(h), 0, 0, solid, GameModel::INHERIT_ID)},
                                               nullptr);
        a.shape = std::shared_ptr<Mask>(list);
        auto actor = Actor::create(a);
        // As an animation's mask list does: the group resolved, the hitbox
        // carries the collide types.
        list->removeAll();
        list->add(std::make_shared<Hitbox>(int32_t(w), int32_t(h), 0, 0, solid, GameModel::INHERIT_ID));
        actor->HITBOX = list;
        actor->resetReal(x, y);
        made.push_back(actor);
        return actor;
    }

    std::vector<std::shared_ptr<Collision>> records(Actor& a)
    {
        std::vector<std::shared_ptr<Collision>> out;
        a.simpleCollisions->forEach([&](int32_t, const std::shared_ptr<Collision>& r) { out.push_back(r); });
        return out;
    }
};

TEST_F(SimpleMoves, StopsFlushAgainstATileHitFromTheRight)
{
    grid->setTile(3, 0); // x 96 to 128
    mover->xSpeed = 5;
    mover->ySpeed = 2;
    mover->moveActorBy(20, 3, groups);
    EXPECT_EQ(mover->realX, 88); // right edge at 96
    EXPECT_EQ(mover->colX, 80);
    EXPECT_EQ(mover->xSpeed, 0);
    EXPECT_EQ(mover->realY, 11); // the move along y still happens
    EXPECT_EQ(mover->ySpeed, 2);

    auto rs = records(*mover);
    ASSERT_EQ(rs.size(), 1u);
    const Collision& r = *rs[0];
    EXPECT_EQ(r.otherActor, tiles);
    EXPECT_TRUE(r.useBounds);
    EXPECT_EQ(r.bounds, (fw::Rect{96, 0, 32, 32}));
    EXPECT_TRUE(r.solidCollision);
    EXPECT_TRUE(r.thisFromRight);
    EXPECT_TRUE(r.otherFromLeft);
    EXPECT_FALSE(r.thisFromLeft || r.otherFromRight || r.thisFromTop || r.thisFromBottom);
    EXPECT_TRUE(r.thisCollidedWithTile);
    EXPECT_FALSE(r.otherCollidedWithTile);
    EXPECT_FALSE(r.thisCollidedWithSensor);
    EXPECT_EQ(r.groupA, GameModel::ACTOR_ID);
    EXPECT_EQ(r.groupB, GameModel::TERRAIN_ID);
    // The tile actor holds the twin, seen from its side.
    auto twins = records(*tiles);
    ASSERT_EQ(twins.size(), 1u);
    EXPECT_EQ(twins[0]->otherActor, mover);
    EXPECT_TRUE(twins[0]->thisFromLeft);
    EXPECT_TRUE(twins[0]->otherCollidedWithTile);

    int calls = 0;
    mover->collisionListeners->push_back(counter(calls));
    mover->handleCollisionsSimple();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Actor::lastCollided, tiles);
}

TEST_F(SimpleMoves, AMountedTileLayerGridStopsAMover)
{
    Scene scene(1, "Field");
    scene.sceneWidth = scene.sceneHeight = 320;
    scene.tileWidth = scene.tileHeight = 32;
    TileLayer layer(1, 0, &scene, 10, 10);
    layer.grid = std::make_shared<Grid>(320, 320, 32, 32);
    layer.grid->setTile(3, 0);
    const size_t before = terrain->list.size();
    layer.mountGrid();
    ASSERT_EQ(terrain->list.size(), before + 1);
    auto carrier = terrain->list.back();
    made.push_back(carrier);
    EXPECT_EQ(carrier->ID, Utils::INTEGER_MAX);
    EXPECT_EQ(carrier->name, "Terrain");
    EXPECT_EQ(carrier->typeID, -1);
    EXPECT_FALSE(carrier->visible);
    EXPECT_EQ(carrier->_mask, layer.grid);
    EXPECT_EQ(carrier->cacheWidth, 320);

    mover->moveActorBy(20, 0, groups);
    EXPECT_EQ(mover->realX, 88);
    auto rs = records(*mover);
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0]->otherActor, carrier);
    EXPECT_TRUE(rs[0]->thisCollidedWithTile);
}

TEST_F(SimpleMoves, StepsAndTargetsAlongOneAxis)
{
    grid->setTile(3, 0);
    struct Case {
        double from, dx, to;
    };
    const Case cases[] = {
        {86, 2.5, 88},     // whole steps, then flush
        {10, 0.4, 10.4},   // free: no rounding of the position
        {87.7, 0.4, 88},   // a single fractional step into the tile
        {140, -5.5, 136},  // from the right: flush against x 128
        {140, -2.5, 137.5}, // free: nothing on the way
        {136.5, -0.6, 136}, // the target is floor(135.9) = 135, which meets the tile
    };
    for (const Case& c : cases) {
        mover->resetReal(c.from, 8);
        mover->moveActorBy(c.dx, 0, groups);
        EXPECT_DOUBLE_EQ(mover->realX, c.to) << c.from << " by " << c.dx;
    }
    auto rs = records(*mover);
    ASSERT_FALSE(rs.empty());
    EXPECT_TRUE(rs.back()->thisFromLeft); // the last hit came from the left
}

TEST_F(SimpleMoves, WithoutBoundsTheMoverStaysWhereItWas)
{
    // Two actors without masks collide as plain boxes (edges touching count).
    auto wall = box(GameModel::TERRAIN_ID, 32, 32, 112, 8);
    wall->set_shape(nullptr);
    terrain->addChild(wall);
    mover->set_shape(nullptr);
    mover->HITBOX = std::make_shared<Mask>(); // as built, before any animation
    mover->HITBOX->assignTo(mover.get());
    mover->moveActorBy(20, 0, fw::Dynamic("1"));
    EXPECT_EQ(mover->realX, 87); // at 88 the edges would touch
    EXPECT_EQ(mover->xSpeed, 0);
    auto rs = records(*mover);
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_FALSE(rs[0]->useBounds);
    EXPECT_TRUE(rs[0]->solidCollision);
    EXPECT_EQ(rs[0]->otherActor, wall);
}

TEST_F(SimpleMoves, SensorsAndNonSolidMasksAreRecordedAndPassed)
{
    grid->setTile(3, 0);
    auto responses = fw::newIntMap();
    responses->set(GameModel::TERRAIN_ID, fw::Dynamic("sensor"));
    Collision::collisionResponses->set(GameModel::ACTOR_ID, responses);
    mover->moveActorBy(20, 0, groups);
    EXPECT_EQ(mover->realX, 90);
    auto rs = records(*mover);
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_FALSE(rs[0]->solidCollision);
    EXPECT_TRUE(rs[0]->thisCollidedWithSensor);

    // Another response makes a non-solid mask solid; without one the masks decide.
    auto ghost = box(GameModel::ACTOR_ID, 16, 16, 100, 40, false);
    engine->getGroup(GameModel::ACTOR_ID)->addChild(ghost);
    mover->resetReal(70, 40);
    mover->moveActorBy(20, 0, groups);
    EXPECT_EQ(mover->realX, 90);
    auto last = records(*mover).back();
    EXPECT_EQ(last->otherActor, ghost);
    EXPECT_FALSE(last->solidCollision);
    EXPECT_TRUE(last->thisCollidedWithSensor);
    EXPECT_TRUE(records(*ghost).back()->otherCollidedWithSensor);

    responses->set(GameModel::ACTOR_ID, fw::Dynamic("solid"));
    mover->resetReal(70, 40);
    mover->moveActorBy(20, 0, groups);
    EXPECT_EQ(mover->realX, 84); // flush against the ghost's left edge at 92
    EXPECT_TRUE(records(*mover).back()->solidCollision);
    EXPECT_FALSE(records(*mover).back()->thisCollidedWithSensor);
}

TEST_F(SimpleMoves, ADiagonalHitKeepsOnlyTopOrBottom)
{
    grid->setTile(3, 0);
    mover->resetReal(100, 8);
    ASSERT_TRUE(mover->collideTypes(groups, 100, 8));
    mover->colMask = grid;
    auto r = Collision::get();
    mover->fillCollisionInfo(r, tiles, 1, 1);
    EXPECT_TRUE(r->thisFromBottom);
    EXPECT_TRUE(r->otherFromTop);
    EXPECT_FALSE(r->thisFromTop || r->thisFromLeft || r->thisFromRight || r->otherFromLeft || r->otherFromRight);
    mover->fillCollisionInfo(r, tiles, 1, -1);
    EXPECT_TRUE(r->thisFromTop);
    EXPECT_FALSE(r->thisFromBottom || r->thisFromRight);
    // Between two actors the sides come from the positions, not the direction.
    auto other = box(GameModel::ACTOR_ID, 16, 16, 90, 8);
    mover->colMask = other->_mask;
    mover->fillCollisionInfo(r, other, -1, 0);
    EXPECT_TRUE(r->thisFromLeft);
    EXPECT_FALSE(r->thisFromRight);
    EXPECT_FALSE(r->thisCollidedWithTile);
}

TEST_F(SimpleMoves, RecordsAcrossMoves)
{
    grid->setTile(3, 0);
    mover->moveActorBy(20, 0, groups);
    auto first = records(*mover);
    ASSERT_EQ(first.size(), 1u);
    const size_t pooled = Collision::recycledCollisions.size();
    mover->resetReal(70, 8);
    mover->moveActorBy(20, 0, groups);
    auto second = records(*mover);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(Collision::recycledCollisions.size(), pooled + 1); // the old record went back
    EXPECT_FALSE(second[0]->remove);
    EXPECT_EQ(mover->collisionsCount, 1);

    // No move: the records stay fresh. A move that hits nothing marks them stale.
    mover->moveActorBy(0, 0, groups);
    mover->moveActorTo(mover->realX, mover->realY, groups);
    mover->moveActorTowards(mover->realX, mover->realY, 5, groups);
    EXPECT_FALSE(second[0]->remove);
    EXPECT_EQ(mover->realX, 88);
    mover->moveActorBy(0, 30, groups);
    EXPECT_TRUE(second[0]->remove);
    EXPECT_TRUE(second[0]->getLinkedCollision()->remove);
    int calls = 0;
    mover->collisionListeners->push_back(counter(calls));
    mover->handleCollisionsSimple();
    EXPECT_EQ(calls, 0);
    // Without a count nothing is reported, whatever the table holds.
    second[0]->remove = false;
    mover->collisionsCount = 0;
    mover->handleCollisionsSimple();
    EXPECT_EQ(calls, 0);
}

TEST_F(SimpleMoves, RegionsAreEnteredOnTheWayButNeverRecorded)
{
    Actor::Args a;
    a.engine = engine.get();
    a.ID = 9;
    a.groupID = GameModel::REGION_ID;
    a.width = a.height = 10;
    a.physicsMode = 1;
    a.shape = std::shared_ptr<Mask>(std::make_shared<Hitbox>(10, 10, 0, 0, false, GameModel::REGION_ID));
    auto region = FakeRegion::make(a);
    region->isRegion = true;
    made.push_back(region);
    region->resetReal(100, 8);
    engine->getGroup(GameModel::REGION_ID)->addChild(region);

    // Nothing solid on the way: a free move passes the region by.
    mover->moveActorBy(60, 0, groups);
    EXPECT_EQ(mover->realX, 130);
    EXPECT_TRUE(region->entered.empty());
    // A sweep walks pixel by pixel and enters it once per step that meets it.
    mover->resetReal(70, 8);
    mover->moveActorBy(60, 0, groups, true);
    EXPECT_EQ(mover->realX, 130);
    EXPECT_FALSE(region->entered.empty());
    EXPECT_EQ(region->entered[0], mover.get());
    // collidable false: every move is free, sweep or not.
    region->entered.clear();
    mover->collidable = false;
    mover->resetReal(70, 8);
    mover->moveActorBy(60, 0, groups, true);
    EXPECT_TRUE(region->entered.empty());
    mover->collidable = true;

    // A region met among the collided actors is told, and no record is kept.
    region->entered.clear();
    mover->resetReal(100, 8);
    mover->collidedList = {region};
    mover->listChecked = 0;
    EXPECT_EQ(mover->getAllCollisionInfo(1, 0), nullptr);
    EXPECT_EQ(region->entered.size(), 1u);
    EXPECT_TRUE(records(*mover).empty());
    EXPECT_TRUE(records(*region).empty());
    EXPECT_EQ(mover->collisionsCount, 0);
    // Nor is a record stored that does not name both actors.
    mover->addCollision(Collision::get());
    EXPECT_TRUE(records(*mover).empty());
}

TEST_F(SimpleMoves, TowardsScalesTheDisplacement)
{
    mover->resetReal(10, 10);
    mover->moveActorTowards(13, 14, 10, fw::Dynamic());
    EXPECT_DOUBLE_EQ(mover->realX, 16);
    EXPECT_DOUBLE_EQ(mover->realY, 18);
    mover->moveActorTowards(16, 28, -5, fw::Dynamic());
    EXPECT_DOUBLE_EQ(mover->realY, 13);
    mover->moveActorTo(40, 50, fw::Dynamic());
    EXPECT_EQ(mover->realX, 40);
    EXPECT_EQ(mover->colY, 42);
}

} // namespace brisane::test
