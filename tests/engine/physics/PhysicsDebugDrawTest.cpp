// The physics debug view: shapes drawn as outlines into the debug layer at
// the draw scale, redrawn each step while DEBUG_DRAW is on, and cleared.

#include "engine/physics/PhysicsDebugDraw.h"
#include "framework/display/Sprite.h"
#include "PhysicsFixture.h"

namespace brisane::test {

namespace {

class PhysicsDebugDrawTest : public PhysicsTest {
protected:
    void TearDown() override
    {
        Engine::DEBUG_DRAW = false;
        Engine::debugDrawer.reset();
        PhysicsTest::TearDown();
    }
};

} // namespace

TEST_F(PhysicsDebugDrawTest, OutlinesEveryShapeAtTheDrawScaleAndClears)
{
    auto layer = std::make_shared<fw::Sprite>();
    PhysicsDebugDraw draw(layer, 10, 3);
    world->setDebugDraw(&draw);
    box(10, 5, 20, 40); // 2 x 4 physics units centred at (10, 5)
    world->drawDebugData();
    const fw::Rect r = layer->graphics.bounds();
    EXPECT_NEAR(r.x + r.width / 2, 100, 0.01);
    EXPECT_NEAR(r.y + r.height / 2, 50, 0.01);
    EXPECT_NEAR(r.width, 20 + 3, 0.01); // the line's width widens the box
    EXPECT_NEAR(r.height, 40 + 3, 0.01);
    draw.clear();
    EXPECT_EQ(layer->graphics.bounds().width, 0);
    world->setDebugDraw(nullptr);
}

TEST_F(PhysicsDebugDrawTest, TheEngineRedrawsEachStepOnlyWhileDebugDrawingIsOn)
{
    engine->debugLayer = std::make_shared<fw::Sprite>();
    Engine::debugDrawer = std::make_shared<PhysicsDebugDraw>(engine->debugLayer, 10, 3);
    world->setDebugDraw(Engine::debugDrawer.get());
    box(10, 5);

    engine->stepPhysics();
    EXPECT_EQ(engine->debugLayer->graphics.bounds().width, 0);

    Engine::DEBUG_DRAW = true;
    engine->stepPhysics();
    const double once = engine->debugLayer->graphics.bounds().width;
    EXPECT_GT(once, 0);
    engine->stepPhysics(); // redrawn, not drawn over again
    EXPECT_DOUBLE_EQ(engine->debugLayer->graphics.bounds().width, once);

    engine->clearDebugDrawing();
    EXPECT_EQ(engine->debugLayer->graphics.bounds().width, 0);
    world->setDebugDraw(nullptr);
}

} // namespace brisane::test
