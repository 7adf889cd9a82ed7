// The contact filter: fixed rules for group -1 and regions, the game model's
// collision map for every other pair, INHERIT_ID taking the body's group.

#include <box2d/b2_polygon_shape.h>

#include "PhysicsFixture.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2ContactFilter.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {

struct FilterCase {
    int groupA, groupB;
    bool expected;
};

} // namespace

TEST_F(PhysicsTest, FilterTable)
{
    // Five groups; 0 and 1 do not collide, 3 collides with itself.
    GameModel::collisionMap.assign(5, std::vector<bool>(5, false));
    GameModel::collisionMap[3][3] = true;
    GameModel::collisionMap[0][2] = GameModel::collisionMap[2][0] = true;
    GameModel::collisionMap[1].resize(2); // a short row

    const FilterCase cases[] = {
        {-1, 3, false},  {3, -1, false},  {-1, -2, false}, // -1 never collides
        {-2, -2, true},                                     // two regions
        {-2, 1, false},  {1, -2, false},                    // regions ignore terrain
        {-2, 0, true},   {4, -2, true},                     // whatever the map says
        {0, 1, false},   {0, 2, true},    {2, 0, true},  {3, 3, true},
        {7, 0, false},   {0, 9, false},   {1, 3, false},    // outside the map or a row
        {-5, 0, false},  {0, -5, false},  {-1000, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(B2ContactFilter::shouldCollide(c.groupA, c.groupB), c.expected) << c.groupA << ", " << c.groupB;
}

TEST_F(PhysicsTest, FilterReadsFixtureAndBodyGroups)
{
    GameModel::collisionMap.assign(5, std::vector<bool>(5, false));
    GameModel::collisionMap[3][3] = true;

    B2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(5, 5);
    def.groupID = 3;
    b2Body* a = world->createBody(def);
    def.groupID = 0;
    b2Body* b = world->createBody(def);
    b2PolygonShape square;
    square.SetAsBox(1, 1);
    b2FixtureDef fd;
    fd.shape = &square;
    fd.filter.maskBits = 0; // Box2D's bits play no part

    b2Fixture* inherit = B2Fixture::create(a, fd, GameModel::INHERIT_ID);
    b2Fixture* own3 = B2Fixture::create(b, fd, 3);
    b2Fixture* inheritFrom0 = B2Fixture::create(b, fd, GameModel::INHERIT_ID);
    b2Fixture* plain = b->CreateFixture(&fd); // no record: the body's group

    B2ContactFilter filter;
    EXPECT_EQ(B2Fixture::effectiveGroupID(inherit), 3);
    EXPECT_TRUE(filter.ShouldCollide(inherit, own3));
    EXPECT_FALSE(filter.ShouldCollide(inherit, inheritFrom0));
    EXPECT_FALSE(filter.ShouldCollide(plain, inherit));
    EXPECT_EQ(B2Fixture::groupIDOf(plain), GameModel::INHERIT_ID);

    // The world asks the filter: only the 3-3 pair makes a contact.
    world->setGravity(b2Vec2(0, 0));
    step();
    ASSERT_EQ(world->b2().GetContactCount(), 1);
    const b2Contact* c = world->b2().GetContactList();
    EXPECT_TRUE((c->GetFixtureA() == inherit && c->GetFixtureB() == own3) ||
                (c->GetFixtureA() == own3 && c->GetFixtureB() == inherit));
    PhysicsWorld::destroyBody(a);
    PhysicsWorld::destroyBody(b);
}
