// Terrain regions: solid fixtures in their group, sizes, resizing into a
// sensor of the default group, and placing by the top-left corner.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "../physics/PhysicsFixture.h"
#include "engine/models/Terrain.h"

using namespace brisane;

namespace brisane::test {

namespace {

std::shared_ptr<b2Shape> boxShape(double halfW, double halfH, double cx = 0)
{
    auto s = std::make_shared<b2PolygonShape>();
    s->SetAsBox(float(halfW), float(halfH), b2Vec2(float(cx), 0), 0);
    return s;
}

class TerrainTest : public PhysicsTest {
protected:
    std::vector<std::shared_ptr<Terrain>> made;
    void TearDown() override
    {
        for (auto& t : made) t->destroy();
        made.clear();
        PhysicsTest::TearDown();
    }
    std::shared_ptr<Terrain> terrain(const Terrain::Shapes& shapes, int group = 4, int color = 0)
    {
        auto t = color ? Terrain::create(engine.get(), 10, 10, shapes, group, color)
                       : Terrain::create(engine.get(), 10, 10, shapes, group);
        made.push_back(t);
        return t;
    }
    // Every fixture: solid, friction 1, density 0.1, deciding by `group`.
    static int expectSolid(b2Body* body, int group)
    {
        int n = 0;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++n) {
            EXPECT_FALSE(f->IsSensor());
            EXPECT_FLOAT_EQ(f->GetFriction(), 1);
            EXPECT_FLOAT_EQ(f->GetDensity(), 0.1f);
            EXPECT_EQ(B2Fixture::effectiveGroupID(f), group);
        }
        return n;
    }
};

} // namespace

TEST_F(TerrainTest, BoxesSideBySideMakeOneSolidPiece)
{
    auto t = terrain({boxShape(1.6, 1.6, 1.6), boxShape(1.6, 1.6, -1.6)});
    EXPECT_EQ(t->getWidth(), 64);
    EXPECT_EQ(t->getHeight(), 32);
    EXPECT_EQ(t->getFillColor(), 0);
    EXPECT_TRUE(t->isTerrainRegion);
    EXPECT_FALSE(t->isRegion);
    EXPECT_EQ(t->body->GetType(), b2_staticBody);
    EXPECT_GE(expectSolid(t->body, 4), 2);
    EXPECT_EQ(terrain({boxShape(1, 1)}, 4, 0xFF8000)->getFillColor(), 0xFF8000);

    auto round = std::make_shared<b2CircleShape>();
    round->m_radius = 1.63f;
    auto c = terrain({round});
    EXPECT_TRUE(c->isCircle);
    EXPECT_NEAR(c->getWidth(), 32.6, 1e-4);
}

// A terrain region keeps the cached size of an actor without a picture:
// getX and getY give its body's position, rounded, so its centre, and a
// resize re-places it from there.
TEST_F(TerrainTest, ResizingMakesASensorOfTheDefaultGroupPlacedFromTheCentre)
{
    auto t = terrain({boxShape(5, 2)}); // 100 x 40 centred at (100, 100)
    ASSERT_EQ(t->getWidth(), 100);
    const double cachedWidth = t->cacheWidth;
    EXPECT_LE(cachedWidth, 1);
    EXPECT_LE(t->cacheHeight, 1);
    EXPECT_EQ(t->getX(), 100);
    EXPECT_EQ(t->getY(), 100);
    // setLocation still puts the top-left corner where it is asked.
    t->setLocation(0, 0);
    EXPECT_NEAR(t->body->GetPosition().x, 5, 1e-5);
    EXPECT_NEAR(t->body->GetPosition().y, 2, 1e-5);
    t->setLocation(50, 80);

    // The only fixture: a sensor in group 3 with the definition's defaults.
    auto expectResized = [&] {
        b2Fixture* f = t->body->GetFixtureList();
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->GetNext());
        EXPECT_TRUE(f->IsSensor());
        EXPECT_EQ(B2Fixture::groupIDOf(f), 3);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 0);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0);
    };
    // 100 wider and 20 higher: setLocation (100 + 50, 100 + 10) puts the
    // centre at (150 + 100, 110 + 30).
    t->setRegionSize(200, 60);
    expectResized();
    EXPECT_EQ(t->getWidth(), 200);
    EXPECT_EQ(t->getHeight(), 60);
    EXPECT_NEAR(t->body->GetPosition().x, 25, 1e-5);
    EXPECT_NEAR(t->body->GetPosition().y, 14, 1e-5);
    EXPECT_EQ(t->cacheWidth, cachedWidth);
    // Back to 100 x 40: setLocation (250 - 50, 140 - 10) puts it at (250, 150).
    t->resetSize();
    expectResized();
    EXPECT_EQ(t->getWidth(), 100);
    EXPECT_NEAR(t->body->GetPosition().x, 25, 1e-5);
    EXPECT_NEAR(t->body->GetPosition().y, 15, 1e-5);

    // What falls on it now passes through.
    auto a = box(10, 3, 20, 20);
    step(200);
    EXPECT_GT(pos(a).y, 10);
}

} // namespace brisane::test
