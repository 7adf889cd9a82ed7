// Motion and physical properties of actors with and without a body, actor
// tweens of position and angle, and the body scaling that follows the scale.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "../physics/PhysicsFixture.h"
#include "engine/models/AngleHolder.h"
#include "framework/system/Clock.h"

using namespace brisane;

namespace {

constexpr double kDegToRad = 0.01745329251994278;
constexpr double kRadToDeg = 57.29577951308402;

class ActorMotionTest : public brisane::test::PhysicsTest {
protected:
    int now = 0;

    void SetUp() override
    {
        PhysicsTest::SetUp();
        fw::Clock::setSource([this] { return now; });
    }
    void TearDown() override
    {
        fw::Clock::reset();
        PhysicsTest::TearDown();
    }

    // Advances the clock, the tweening kit and the actor's step as the engine does.
    void advance(const std::shared_ptr<Actor>& a, int ms)
    {
        now += ms;
        fw::Actuate::update();
        a->innerUpdate(10, false);
    }

    // A physics box 20 pixels square whose origin is its centre.
    std::shared_ptr<Actor> physicsBox(double x = 5, double y = 5)
    {
        auto a = box(x, y);
        a->cacheWidth = a->cacheHeight = 20;
        a->currOffset = {0, 0};
        B2Body::setIgnoreGravity(a->body, true);
        return a;
    }

    // A body with imposed mass data centred on the origin, so that scaling
    // works about (0, 0), holding one polygon and one circle.
    std::shared_ptr<Actor> shapedBody(const std::vector<b2Vec2>& polygon)
    {
        auto a = physicsBox();
        while (b2Fixture* f = a->body->GetFixtureList()) B2Fixture::destroy(f);
        b2PolygonShape p;
        p.Set(polygon.data(), int32(polygon.size()));
        b2FixtureDef fd;
        fd.shape = &p;
        fd.density = 1;
        B2Fixture::create(a->body, fd, GameModel::INHERIT_ID);
        b2CircleShape c;
        c.m_p.Set(1, 0);
        c.m_radius = 0.5f;
        fd.shape = &c;
        B2Fixture::create(a->body, fd, GameModel::INHERIT_ID);
        b2MassData md;
        md.mass = 1;
        md.I = 1;
        md.center.SetZero();
        a->body->SetMassData(&md);
        a->bodyScale = fw::Point{1, 1};
        return a;
    }

    static const b2PolygonShape* polygonOf(const Actor& a)
    {
        for (b2Fixture* f = a.body->GetFixtureList(); f; f = f->GetNext())
            if (f->GetShape()->GetType() == b2Shape::e_polygon) return static_cast<b2PolygonShape*>(f->GetShape());
        return nullptr;
    }
    static const b2CircleShape* circleOf(const Actor& a)
    {
        for (b2Fixture* f = a.body->GetFixtureList(); f; f = f->GetNext())
            if (f->GetShape()->GetType() == b2Shape::e_circle) return static_cast<b2CircleShape*>(f->GetShape());
        return nullptr;
    }

    // The polygon's vertices as a sorted list, for comparison whatever order
    // Box2D keeps them in.
    static std::vector<std::pair<float, float>> vertexSet(const b2PolygonShape& p)
    {
        std::vector<std::pair<float, float>> out;
        for (int32 i = 0; i < p.m_count; ++i) out.emplace_back(p.m_vertices[i].x, p.m_vertices[i].y);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::pair<float, float>> sorted(std::vector<std::pair<float, float>> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(ActorMotionTest, SetXAndSetYInEveryMode)
{
    // Physics: the body takes the origin point, regions the corner itself.
    auto a = physicsBox();
    a->body->SetLinearVelocity(b2Vec2(3, 4));
    a->setX(100);
    EXPECT_FLOAT_EQ(pos(a).x, 11);
    EXPECT_FLOAT_EQ(pos(a).y, 5);
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().x, 3);
    a->setY(50, true);
    EXPECT_FLOAT_EQ(pos(a).y, 6);
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().x, 0); // both axes stop
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().y, 0);
    a->isRegion = true;
    a->setX(100);
    EXPECT_FLOAT_EQ(pos(a).x, 10);
    // realX follows at the next step.
    a->innerUpdate(10, false);
    EXPECT_NEAR(a->realX, 100, 1e-4);

    // Without physics the position changes at once; speeds stay.
    for (int mode : {1, 2}) {
        auto s = makeActor(mode);
        s->cacheWidth = 20;
        s->cacheHeight = 10;
        s->currOffset = {1, 2};
        s->xSpeed = 3;
        s->setX(100, true);
        s->setY(50, true);
        EXPECT_DOUBLE_EQ(s->realX, 111) << mode;
        EXPECT_DOUBLE_EQ(s->realY, 57) << mode;
        EXPECT_DOUBLE_EQ(s->getX(false), 100) << mode;
        EXPECT_DOUBLE_EQ(s->colX, 100) << mode;
        EXPECT_EQ(s->xSpeed, 3) << mode;
        EXPECT_TRUE(s->updateMatrix);
    }

    // A set position can also be the drawn one.
    auto d = makeActor(2);
    d->snapOnSet = true;
    d->setLocation(30, 40);
    EXPECT_EQ(d->drawX, d->realX);
    EXPECT_EQ(d->drawY, d->realY);
    EXPECT_DOUBLE_EQ(d->getX(false), 30);
    EXPECT_DOUBLE_EQ(d->getY(false), 40);
}

TEST_F(ActorMotionTest, VelocityPushAndSpin)
{
    auto s = makeActor(1);
    s->setVelocity(90, 2);
    EXPECT_NEAR(s->xSpeed, 0, 1e-12);
    EXPECT_DOUBLE_EQ(s->ySpeed, 2);
    s->push(3, 4, 100);
    EXPECT_NEAR(s->xSpeed, 0.6, 1e-6);
    EXPECT_NEAR(s->ySpeed, 2.8, 1e-6);
    s->push(0, 0, 100);
    EXPECT_NEAR(s->ySpeed, 2.8, 1e-6);
    s->pushInDirection(180, 100);
    EXPECT_NEAR(s->xSpeed, -0.4, 1e-6);
    s->setAngularVelocity(1);
    EXPECT_EQ(s->rSpeed, kRadToDeg);

    // With a body: velocities are the body's, a push is a force.
    auto a = physicsBox();
    a->setVelocity(0, 2);
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().x, 2);
    a->setYVelocity(-1);
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().x, 2);
    EXPECT_FLOAT_EQ(a->body->GetLinearVelocity().y, -1);
    a->setAngularVelocity(1.5);
    EXPECT_FLOAT_EQ(a->body->GetAngularVelocity(), 1.5);

    auto still = physicsBox(20, 5);
    still->push(0, 0, 50);
    auto pushed = physicsBox(30, 5);
    pushed->push(3, 4, 100);
    step();
    EXPECT_EQ(still->body->GetLinearVelocity(), b2Vec2(0, 0));
    const b2Vec2 v = pushed->body->GetLinearVelocity();
    ASSERT_GT(v.x, 0);
    EXPECT_NEAR(v.y / v.x, 4.0 / 3.0, 1e-4);
}

TEST_F(ActorMotionTest, AngleConversions)
{
    auto s = makeActor(2);
    s->setAngle(90); // radians unless told otherwise
    EXPECT_EQ(s->realAngle, 90 * kRadToDeg);
    s->setAngle(90, false);
    EXPECT_EQ(s->realAngle, 90);
    s->rotate(1);
    EXPECT_EQ(s->realAngle, 90 + kRadToDeg);
    s->rotate(10, false);
    EXPECT_DOUBLE_EQ(s->realAngle, 100 + kRadToDeg);
    EXPECT_DOUBLE_EQ(s->getAngle(), (100 + kRadToDeg) * kDegToRad);

    auto a = physicsBox();
    a->updateMatrix = false;
    a->setAngle(90, false);
    EXPECT_FLOAT_EQ(a->body->GetAngle(), float(90 * kDegToRad));
    EXPECT_TRUE(a->updateMatrix);
    a->rotate(0.5);
    EXPECT_FLOAT_EQ(a->body->GetAngle(), float(90 * kDegToRad) + 0.5f);
    a->rotate(-90, false);
    EXPECT_NEAR(a->body->GetAngle(), 0.5, 1e-6);
    a->innerUpdate(10, false);
    EXPECT_NEAR(a->realAngle, 0.5 * kRadToDeg, 1e-4);
}

TEST_F(ActorMotionTest, PhysicalPropertiesOnlyWithABody)
{
    auto s = makeActor(1);
    s->setFriction(0.5);
    s->setBounciness(0.5);
    s->setMass(4);
    s->setLinearDamping(1);
    s->setAngularDamping(1);
    EXPECT_EQ(s->getFriction(), 0);
    EXPECT_EQ(s->getMass(), 0);
    EXPECT_EQ(s->getLinearDamping(), 0);
    s->setIgnoreGravity(true);
    EXPECT_TRUE(s->ignoresGravity());

    auto a = physicsBox();
    a->setFriction(0.25);
    a->setBounciness(0.75);
    a->setLinearDamping(2);
    a->setAngularDamping(3);
    EXPECT_FLOAT_EQ(a->getFriction(), 0.25);
    EXPECT_FLOAT_EQ(a->getBounciness(), 0.75);
    EXPECT_EQ(a->getLinearDamping(), 2);
    EXPECT_EQ(a->getAngularDamping(), 3);
    // A body made from shapes has no imposed mass data: setMass does nothing.
    const float mass = a->body->GetMass();
    a->setMass(50);
    EXPECT_FLOAT_EQ(a->body->GetMass(), mass);

    // The body's flag is the answer, whatever the field says.
    a->ignoreGravity = false;
    EXPECT_TRUE(a->ignoresGravity());
    a->setIgnoreGravity(false);
    a->ignoreGravity = true;
    EXPECT_FALSE(a->ignoresGravity());
}

TEST_F(ActorMotionTest, PositionTweens)
{
    auto a = makeActor(2);
    a->cacheWidth = a->cacheHeight = 0;
    a->currOffset = {0, 0};
    a->resetReal(0, 0);
    a->moveTo(50, 20); // one second, linear
    EXPECT_EQ(a->activePositionTweens, 1);
    advance(a, 500);
    EXPECT_NEAR(a->getX(false), 25, 1e-9);
    EXPECT_NEAR(a->getY(false), 10, 1e-9);
    advance(a, 500);
    EXPECT_EQ(a->activePositionTweens, 0);
    EXPECT_DOUBLE_EQ(a->getX(false), 50);
    EXPECT_DOUBLE_EQ(a->colX, 50);

    // A second moveBy starts from where it finds the actor.
    a->moveBy(10, 0);
    advance(a, 500);
    EXPECT_NEAR(a->getX(false), 55, 1e-9);
    a->moveBy(10, 0, 0.5);
    EXPECT_EQ(a->activePositionTweens, 2);
    advance(a, 500);
    EXPECT_EQ(a->activePositionTweens, 0); // the first completion ends the count
    EXPECT_NEAR(a->getX(false), 65, 1e-9);

    // Angle tweens start from the actor's angle, not the holder's.
    a->realAngle = 10;
    a->tweenAngle->angle = 77;
    a->spinBy(20, 0.5);
    advance(a, 250);
    EXPECT_NEAR(a->realAngle, 20, 1e-9);
    advance(a, 250);
    EXPECT_EQ(a->activeAngleTweens, 0);
    EXPECT_DOUBLE_EQ(a->realAngle, 30);
    a->spinTo(-30);
    advance(a, 1000);
    EXPECT_DOUBLE_EQ(a->realAngle, -30);
}

TEST_F(ActorMotionTest, TweensDriveTheBody)
{
    auto a = physicsBox(5, 5); // top-left (40, 40)
    a->moveTo(140, 40, 1);
    a->spinTo(90, 1);
    advance(a, 500);
    // Both running: the body is set from the holders, the actor reads it back.
    EXPECT_NEAR(pos(a).x, 10, 1e-5); // top-left 90, origin 10 pixels in
    EXPECT_NEAR(a->body->GetAngle(), 45 * kDegToRad, 1e-5);
    advance(a, 500);
    EXPECT_NEAR(pos(a).x, 15, 1e-5);
    EXPECT_NEAR(a->body->GetAngle(), 90 * kDegToRad, 1e-5);

    // Position only: through setX and setY.
    a->moveBy(0, 100, 1);
    advance(a, 1000);
    EXPECT_NEAR(pos(a).y, 15, 1e-5);
    EXPECT_EQ(a->activePositionTweens, 0);
}

TEST_F(ActorMotionTest, ScaleBodyMirrors)
{
    const std::vector<b2Vec2> triangle = {{0.5f, 0}, {2, 0}, {0.5f, 1}};
    struct Case {
        double sx, sy;
        std::vector<std::pair<float, float>> vertices;
        float circleX, radius;
    };
    const Case cases[] = {
        {-1, 1, {{-0.5f, 0}, {-2, 0}, {-0.5f, 1}}, -1, 0.5f},
        {-1, -1, {{-0.5f, 0}, {-2, 0}, {-0.5f, -1}}, -1, 0.5f},
        {2, 1, {{1, 0}, {4, 0}, {1, 1}}, 2, 1},
        {1, 0.5, {{0.5f, 0}, {2, 0}, {0.5f, 0.5f}}, 1, 0.5f},
    };
    for (const Case& c : cases) {
        auto a = shapedBody(triangle);
        a->scaleBody(c.sx, c.sy);
        const b2PolygonShape* p = polygonOf(*a);
        ASSERT_NE(p, nullptr);
        const auto got = vertexSet(*p), want = sorted(c.vertices);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-5) << c.sx << "," << c.sy;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-5) << c.sx << "," << c.sy;
        }
        EXPECT_TRUE(p->Validate()) << c.sx << "," << c.sy; // convex, wound the right way
        EXPECT_NEAR(circleOf(*a)->m_p.x, c.circleX, 1e-6);
        EXPECT_NEAR(circleOf(*a)->m_radius, c.radius, 1e-6);
        EXPECT_EQ(a->bodyScale->x, c.sx);

        // Relative: the same scale again changes nothing; back to 1 restores.
        a->scaleBody(c.sx, c.sy);
        EXPECT_NEAR(circleOf(*a)->m_radius, c.radius, 1e-6);
        a->scaleBody(1, 1);
        EXPECT_EQ(vertexSet(*polygonOf(*a)), sorted({{0.5f, 0}, {2, 0}, {0.5f, 1}}));
    }
}

TEST_F(ActorMotionTest, ScaleBodyRefusesShapesBox2DCannotHold)
{
    auto a = shapedBody({{0.5f, 0}, {2, 0}, {0.5f, 1}});
    // A scale that would shrink the polygon below Box2D's smallest edge
    // leaves the body as it was instead of stopping the program.
    a->scaleBody(0.0001, 0.0001);
    EXPECT_EQ(vertexSet(*polygonOf(*a)), sorted({{0.5f, 0}, {2, 0}, {0.5f, 1}}));
    EXPECT_FLOAT_EQ(circleOf(*a)->m_radius, 0.5f);
    EXPECT_EQ(a->bodyScale->x, 1);
    a->scaleBody(0.5, 0.5);
    EXPECT_NEAR(circleOf(*a)->m_radius, 0.25, 1e-6);

    b2PolygonShape box;
    box.SetAsBox(1, 1);
    Actor::scaleShape(box, b2Vec2(0, 0), 0.0001);
    EXPECT_FLOAT_EQ(box.m_vertices[0].x, -1);
    Actor::scaleShape(box, b2Vec2(1, 1), 2);
    EXPECT_EQ(vertexSet(box), sorted({{-3, -3}, {1, -3}, {1, 1}, {-3, 1}}));
    b2CircleShape circle;
    circle.m_radius = 2;
    Actor::scaleShape(circle, b2Vec2(5, 5), 1.5);
    EXPECT_FLOAT_EQ(circle.m_radius, 3);
}

TEST_F(ActorMotionTest, ScaleFollowsTheActorsScale)
{
    auto a = shapedBody({{0.5f, 0}, {2, 0}, {0.5f, 1}});
    a->realScaleX = -1;
    a->innerUpdate(10, false);
    EXPECT_EQ(a->bodyScale->x, -1);
    EXPECT_NEAR(circleOf(*a)->m_p.x, -1, 1e-6);

    // Not with autoScale off, a zero scale, or a static body.
    a->autoScale = false;
    a->realScaleX = 2;
    a->innerUpdate(10, false);
    EXPECT_EQ(a->bodyScale->x, -1);
    a->autoScale = true;
    a->realScaleX = 0;
    a->innerUpdate(10, false);
    EXPECT_EQ(a->bodyScale->x, -1);
    auto wall = box(20, 5, 20, 20, GameModel::ACTOR_ID, true);
    wall->bodyScale = fw::Point{1, 1};
    wall->realScaleX = 2;
    wall->updateTweenProperties();
    EXPECT_EQ(wall->bodyScale->x, 1);
}

TEST_F(ActorMotionTest, BodyStateInTheStep)
{
    Engine::screenWidth = 400;
    Engine::screenHeight = 220;
    Engine::sceneWidth = 400;
    Engine::sceneHeight = 220;
    makeType(9, 0, GameModel::ACTOR_ID, true);
    auto a = box(5, 5, 20, 20, GameModel::ACTOR_ID, false, 9);
    EXPECT_TRUE(a->isOnScreen());
    EXPECT_TRUE(a->isInScene());
    a->body->SetEnabled(false);
    EXPECT_FALSE(a->isOnScreen());
    EXPECT_FALSE(a->isInScene());
    a->body->SetEnabled(true);

    // Pausing reaches the body; always-simulate marks it always active.
    a->pause();
    EXPECT_TRUE(B2Body::isPaused(a->body));
    a->unpause();
    EXPECT_FALSE(B2Body::isPaused(a->body));
    a->makeAlwaysSimulate(false);
    EXPECT_FALSE(B2Body::isAlwaysActive(a->body));
    a->makeSometimesSimulate();
    a->makeAlwaysSimulate();
    EXPECT_TRUE(B2Body::isAlwaysActive(a->body));

    // The step reads the body: position in pixels, angle in degrees.
    a->body->SetTransform(b2Vec2(7, 3), 1);
    a->innerUpdate(10, false);
    EXPECT_NEAR(a->realX, 70, 1e-4);
    EXPECT_NEAR(a->realY, 30, 1e-4);
    EXPECT_NEAR(a->realAngle, kRadToDeg, 1e-4);
    EXPECT_NEAR(a->colX, 70 - std::floor(a->cacheWidth * 0.5) - a->currOffset.x, 1e-4);
}

TEST_F(ActorMotionTest, DampingTakesItsShareOfTheVelocityEachStep)
{
    // Damping c leaves 1 - h c of the velocity after a step of h seconds:
    // 100 with damping 10 reads 90 after 10 ms, not Box2D's 100 / 1.1.
    struct Case {
        double damping, expected;
    };
    for (Case c : {Case{10, 90}, Case{50, 50}, Case{0, 100}, Case{100, 0}, Case{250, 0}, Case{-5, 100}}) {
        SCOPED_TRACE(c.damping);
        auto a = physicsBox();
        a->setLinearDamping(c.damping);
        a->setAngularDamping(c.damping);
        EXPECT_EQ(a->getLinearDamping(), c.damping);
        EXPECT_EQ(a->getAngularDamping(), c.damping);
        a->body->SetLinearVelocity(b2Vec2(100, -100));
        a->body->SetAngularVelocity(100);
        step();
        EXPECT_NEAR(a->getXVelocity(), c.expected, 1e-3);
        EXPECT_NEAR(a->getYVelocity(), -c.expected, 1e-3);
        EXPECT_NEAR(a->body->GetAngularVelocity(), c.expected, 1e-3);
        a->destroy();
    }

    // Damping from an actor type's body definition is taken the same way.
    B2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearDamping = 10;
    def.angularDamping = 20;
    def.ignoreGravity = true;
    b2Body* body = world->createBody(def);
    B2Body::setAlwaysActive(body, true);
    EXPECT_EQ(B2Body::getLinearDamping(body), 10);
    EXPECT_EQ(B2Body::getAngularDamping(body), 20);
    b2PolygonShape square;
    square.SetAsBox(1, 1);
    body->CreateFixture(&square, 1);
    body->SetLinearVelocity(b2Vec2(100, 0));
    body->SetAngularVelocity(100);
    step();
    EXPECT_NEAR(body->GetLinearVelocity().x, 90, 1e-3);
    EXPECT_NEAR(body->GetAngularVelocity(), 80, 1e-3);
    PhysicsWorld::destroyBody(body);
}

TEST_F(ActorMotionTest, ShapesWithoutAreaAreLeftOutWithATrace)
{
    fw::TraceCapture trace;
    auto a = physicsBox();
    const int before = [&] {
        int n = 0;
        for (b2Fixture* f = a->body->GetFixtureList(); f; f = f->GetNext()) ++n;
        return n;
    }();
    a->addRectangularShape(0, 0, 0, 10);
    a->addRectangularShape(0, 0, 10, 0);
    a->addRectangularShape(0, 0, 0.01, 0.01); // closer than the physics library welds
    std::vector<b2Vec2> line;
    a->addVertex(line, 0, 0);
    a->addVertex(line, 10, 10);
    a->addVertex(line, 20, 20);
    a->addPolygonalShape(line);
    a->addPolygonalShape({});
    a->addCircularShape(0, 0, std::nan(""));
    EXPECT_EQ(trace.lines().size(), 6u);
    EXPECT_TRUE(trace.contains("addRectangularShape on actor " + std::to_string(a->ID)));
    EXPECT_TRUE(trace.contains("addPolygonalShape"));
    EXPECT_EQ(a->body->GetFixtureList()->GetShape()->GetType(), b2Shape::e_polygon);

    // The process goes on, and the body takes good shapes as before.
    a->addRectangularShape(0, 0, 31, 20);
    std::vector<b2Vec2> triangle;
    a->addVertex(triangle, 0, 0);
    a->addVertex(triangle, 20, 0);
    a->addVertex(triangle, 0, 20);
    a->addPolygonalShape(triangle);
    int after = 0;
    for (b2Fixture* f = a->body->GetFixtureList(); f; f = f->GetNext()) ++after;
    EXPECT_EQ(after, before + 2);
    EXPECT_EQ(trace.lines().size(), 6u);
    step(5);
}

TEST_F(ActorMotionTest, OriginPointOfAnActorWithoutBodyStaysInDoubles)
{
    auto a = makeActor(1);
    a->cacheWidth = 20;
    a->cacheHeight = 20;
    a->currOffset = {0, 0};
    a->currOrigin = {10, 10};
    a->realX = 123.456789;
    a->realY = 0.1 + 0.2;
    a->setOriginPoint(10, 10); // the origin in use: no move at all
    EXPECT_EQ(a->realX, 123.456789);
    EXPECT_EQ(a->realY, 0.1 + 0.2);
    a->setOriginPoint(4, 13); // offset (-6, 3)
    EXPECT_EQ(a->realX, 123.456789 - 6);
    EXPECT_EQ(a->realY, 0.1 + 0.2 + 3);
    for (int i = 0; i < 100; ++i) {
        a->setOriginPoint(10, 10);
        a->setOriginPoint(4, 13);
    }
    EXPECT_EQ(a->realX, 123.456789 - 6);
}

} // namespace
