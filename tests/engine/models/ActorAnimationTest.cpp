// Actor animations: switching with body shapes, masks, size and origin, and
// the colour filters' pixel arithmetic.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "../physics/PhysicsFixture.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Region.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Masklist.h"
#include "framework/display/BitmapData.h"

using namespace brisane;

namespace {

B2FixtureDef boxDef(float halfW, float halfH, bool sensor = false, int group = 3, b2Vec2 centre = {0, 0})
{
    auto shape = std::make_shared<b2PolygonShape>();
    shape->SetAsBox(halfW, halfH, centre, 0);
    B2FixtureDef d;
    d.setShape(shape);
    d.density = 1;
    d.isSensor = sensor;
    d.groupID = group;
    return d;
}

B2FixtureDef circleDef(float r, b2Vec2 centre = {0, 0})
{
    auto shape = std::make_shared<b2CircleShape>();
    shape->m_radius = r;
    shape->m_p = centre;
    B2FixtureDef d;
    d.setShape(shape);
    return d;
}

int fixtureCount(b2Body* b)
{
    int n = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

class ActorAnimationTest : public brisane::test::PhysicsTest {
protected:
    // Adds an animation of one 20 x 20 frame with the given fixtures and origin.
    static void addAnim(Actor& a, const std::string& name, std::vector<B2FixtureDef> fixtures, double ox = 10,
                        double oy = 10)
    {
        Actor::ShapeList shapes;
        shapes.fixtures = std::move(fixtures);
        a.addAnim(1, name, std::make_shared<fw::BitmapData>(20, 20), 1, 0, 0, 1, 1, ox, oy, {100}, true, &shapes);
    }
};

} // namespace

TEST_F(ActorAnimationTest, EqualSingleShapesKeepTheirFixturesAndContacts)
{
    ground(15);
    auto a = box(20, 14, 20, 20);
    addAnim(*a, "stand", {boxDef(1, 1)});
    addAnim(*a, "wave", {boxDef(1, 1)}, 5, 10);
    addAnim(*a, "pair", {boxDef(1, 1), boxDef(0.5, 0.5)});
    addAnim(*a, "pair2", {boxDef(1, 1), boxDef(0.5, 0.5)});
    addAnim(*a, "sensor", {boxDef(1, 1, true)});
    a->switchAnimation("stand");
    step(5);
    ASSERT_EQ(a->contactCount, 1);
    // Box2D reuses fixture memory, so a kept fixture is known by a mark.
    constexpr float kMark = 0.125f;
    auto kept = [&] { return a->body->GetFixtureList()->GetFriction() == kMark; };
    a->body->GetFixtureList()->SetFriction(kMark);

    // The same name does nothing, not even a frame reset.
    a->currAnimation->timer = 7;
    a->switchAnimation("stand");
    EXPECT_EQ(a->currAnimation->timer, 7);

    // Equal boxes: fixtures and contacts stay, origin and size follow.
    a->switchAnimation("wave");
    EXPECT_TRUE(kept());
    EXPECT_EQ(a->contactCount, 1);
    EXPECT_EQ(a->currOrigin.x, 5);
    EXPECT_EQ(a->currOffset.x, -5);
    EXPECT_EQ(a->currAnimation->timer, 0);

    // Another sensor flag rebuilds; touching contacts end and begin again.
    a->switchAnimation("sensor");
    EXPECT_FALSE(kept());
    EXPECT_EQ(a->contactCount, 0);
    EXPECT_EQ(world->contactListener().liveCount(), 0u);
    a->switchAnimation("stand");
    step();
    EXPECT_EQ(a->contactCount, 1);

    // Two shapes always rebuild, even when equal.
    a->switchAnimation("pair");
    a->body->GetFixtureList()->SetFriction(kMark);
    a->switchAnimation("pair2");
    EXPECT_FALSE(kept());
    EXPECT_EQ(fixtureCount(a->body), 2);
    EXPECT_EQ(a->bodyScale->x, 1);

    // An unknown name changes nothing.
    a->switchAnimation("nothing");
    EXPECT_EQ(a->currAnimationName, "pair2");
}

TEST_F(ActorAnimationTest, ShapesMoveFromTheFrameCentreToTheOriginPoint)
{
    auto a = box(20, 10, 20, 20);
    // Origin (2, 3) of a 20 x 20 frame: shapes move by (8, 7) pixels.
    addAnim(*a, "poly", {boxDef(0.5f, 0.5f)}, 2, 3);
    addAnim(*a, "circle", {circleDef(0.4f, {0.1f, 0})}, 2, 3);
    a->switchAnimation("poly");
    auto* poly = static_cast<b2PolygonShape*>(a->body->GetFixtureList()->GetShape());
    b2Vec2 lo = poly->m_vertices[0], hi = lo;
    for (int i = 0; i < poly->m_count; ++i) {
        lo = b2Min(lo, poly->m_vertices[i]);
        hi = b2Max(hi, poly->m_vertices[i]);
    }
    EXPECT_NEAR(lo.x, 0.3, 1e-5);
    EXPECT_NEAR(lo.y, 0.2, 1e-5);
    EXPECT_NEAR(hi.x, 1.3, 1e-5);
    EXPECT_NEAR(B2Body::of(a->body)->origin.x, -0.2, 1e-6);
    EXPECT_NEAR(B2Body::of(a->body)->size.x, 2, 1e-6);
    EXPECT_EQ(B2Fixture::groupIDOf(a->body->GetFixtureList()), 3);

    a->switchAnimation("circle");
    auto* circle = static_cast<b2CircleShape*>(a->body->GetFixtureList()->GetShape());
    EXPECT_NEAR(circle->m_p.x, 0.9, 1e-5);
    EXPECT_NEAR(circle->m_p.y, 0.7, 1e-5);
    EXPECT_FLOAT_EQ(circle->m_radius, 0.4f);
}

TEST_F(ActorAnimationTest, AnActorStillInARegionIsReportedAgainAfterARebuild)
{
    auto square = std::make_shared<b2PolygonShape>();
    square->SetAsBox(3, 3);
    auto region = Region::create(engine.get(), 20, 10, {square});
    auto a = box(20, 10, 20, 20);
    addAnim(*a, "small", {boxDef(1, 1)});
    addAnim(*a, "big", {boxDef(1.5f, 1.5f)});
    a->switchAnimation("small");
    step(2);
    region->innerUpdate(10, false);
    ASSERT_TRUE(region->containsActor(a));
    int entered = 0, left = 0;
    region->whenActorEntersListeners->push_back(counter(entered));
    region->whenActorExitsListeners->push_back(counter(left));
    a->switchAnimation("big");
    region->innerUpdate(10, false);
    EXPECT_TRUE(region->containsActor(a));
    EXPECT_EQ(left, 0); // a leave and a re-entry within one step cancel out
    region->destroy();
}

TEST_F(ActorAnimationTest, SimpleActorsTakeTheAnimationsMask)
{
    auto a = makeActor(1);
    Actor::ShapeList shapes;
    shapes.masks.push_back(std::make_shared<Hitbox>(10, 12, 1, 2, true, GameModel::ACTOR_ID));
    a->addAnim(1, "a", std::make_shared<fw::BitmapData>(20, 30), 1, 0, 0, 1, 1, 0, 0, {100}, true, &shapes);
    a->switchAnimation("a");
    EXPECT_EQ(a->_mask, a->shapeMap.at("a").masks);
    EXPECT_EQ(a->HITBOX, a->_mask);
    EXPECT_EQ(a->cacheWidth, 20);
    EXPECT_EQ(a->cacheHeight, 30);
}

TEST_F(ActorAnimationTest, FilterPixelArithmetic)
{
    struct Case {
        const char* what;
        fw::ArrayPtr filter;
        uint32_t before, after;
    };
    auto matrix = [](double r, double g, double b) {
        // Red row gives r, green row g, blue row b from the offsets alone.
        return fw::newArray({"SepiaFilter", 0, 0, 0, 0, r, 0, 0, 0, 0, g, 0, 0, 0, 0, b, 0, 0, 0, 1, 0});
    };
    const Case cases[] = {
        {"grey", fw::newArray({"GrayscaleFilter"}), 0xFF646464, 0xFF969696},
        {"bright grey", fw::newArray({"GrayscaleFilter"}), 0xFFC8C8C8, 0xFFFFFFFF},
        {"negative", fw::newArray({"NegativeFilter"}), 0x80102030, 0x80EFDFCF},
        {"transparent", fw::newArray({"NegativeFilter"}), 0x00102030, 0x00102030},
        {"matrix rounding", matrix(254.5, 0.5, 100.9), 0xFF000000, 0xFFFF0064},
        {"matrix factors", fw::newArray({"HueFilter", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 1}),
         0xFF204060, 0xFF402031},
        {"no matrix", fw::newArray({"BrightnessFilter"}), 0xFF808080, 0xFF000000},
    };
    for (const Case& c : cases) {
        auto a = makeActor(1);
        a->addAnim(1, "a", std::make_shared<fw::BitmapData>(1, 1, true, c.before), 1, 0, 0, 1, 1, 0, 0, {100}, true,
                   nullptr);
        a->setFilter(fw::newArray({fw::Dynamic(c.filter)}));
        auto sheet = std::dynamic_pointer_cast<SheetAnimation>(a->animationMap.at("a"));
        EXPECT_EQ(sheet->getBitmap()->getPixel32(0, 0), c.after) << c.what;
    }
}

TEST_F(ActorAnimationTest, AFilterPassedWithoutItsListIsTakenAsTheFilter)
{
    // Scripts hand createGrayscaleFilter's descriptor over as it is; it must
    // grey the picture, not run as an empty colour matrix that blackens it.
    auto a = makeActor(1);
    a->addAnim(1, "a", std::make_shared<fw::BitmapData>(1, 1, true, 0xFF646464), 1, 0, 0, 1, 1, 0, 0, {100}, true,
               nullptr);
    a->setFilter(fw::newArray({"GrayscaleFilter"}));
    auto sheet = std::dynamic_pointer_cast<SheetAnimation>(a->animationMap.at("a"));
    EXPECT_EQ(sheet->getBitmap()->getPixel32(0, 0), 0xFF969696u);
}

TEST_F(ActorAnimationTest, FiltersBackUpOnceAndAccumulate)
{
    auto a = makeActor(1);
    auto image = std::make_shared<fw::BitmapData>(2, 2, true, 0xFF336699);
    a->addAnim(1, "a", image, 1, 0, 0, 1, 1, 0, 0, {100}, true, nullptr);
    a->addAnim(2, "b", image, 1, 0, 0, 1, 1, 0, 0, {100}, true, nullptr);
    auto sheet = std::dynamic_pointer_cast<SheetAnimation>(a->animationMap.at("a"));
    const auto negative = fw::newArray({fw::Dynamic(fw::newArray({"NegativeFilter"}))});
    a->setFilter(negative);
    EXPECT_EQ(a->backupAnimationMap.size(), 3u); // both animations and the placeholder
    auto privateSheet = sheet->getBitmap();
    EXPECT_NE(privateSheet, image);
    a->setFilter(negative); // two negatives give the first colours back
    EXPECT_EQ(sheet->getBitmap(), privateSheet);
    EXPECT_EQ(privateSheet->getPixel32(1, 1), 0xFF336699u);
    EXPECT_EQ(image->getPixel32(1, 1), 0xFF336699u);

    // A tint only changes the multipliers: red 1, amount 1 draws (1, 0, 0).
    a->setFilter(fw::newArray({fw::Dynamic(fw::newArray({"TintFilter", 1, 0, 0, 1}))}));
    EXPECT_EQ(sheet->redValue, 1);
    EXPECT_EQ(sheet->greenValue, 0);
    EXPECT_EQ(privateSheet->getPixel32(0, 0), 0xFF336699u);
    a->setBlendMode("ADD"); // kept, but a tinted animation draws unblended
    EXPECT_EQ(sheet->blendName, "ADD");
    EXPECT_EQ(sheet->graphics.batches()[0].blend, fw::BlendMode::NORMAL);
}
