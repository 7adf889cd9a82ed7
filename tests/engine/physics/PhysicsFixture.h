#pragma once
// Test support for the physics world: the actor fixture's engine with a real
// PhysicsWorld (gravity 10 down, no sleeping), screen bounds of the 400 x 220
// screen, a collision map in which groups 0 to 4 all collide, and helpers
// that make box actors with bodies and step the world as the engine does.

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "../models/ActorFixture.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace brisane::test {

class PhysicsTest : public ActorTest {
protected:
    std::shared_ptr<PhysicsWorld> world;
    std::vector<std::shared_ptr<Actor>> actors; // kept alive for the test
    int nextID = 1;

    void SetUp() override
    {
        ActorTest::SetUp();
        GameModel::collisionMap.assign(5, std::vector<bool>(5, true));
        world = std::make_shared<PhysicsWorld>(b2Vec2(0, 10), false);
        engine->world = world;
        setBounds(0, 0, 40, 22);
    }
    void TearDown() override
    {
        for (auto& a : actors) a->destroy();
        actors.clear();
        world.reset();
        ActorTest::TearDown();
    }

    void setBounds(float lx, float ly, float ux, float uy)
    {
        b2AABB box;
        box.lowerBound.Set(lx, ly);
        box.upperBound.Set(ux, uy);
        world->setScreenBounds(box);
    }

    // An actor with a box body of w x h pixels centred at (x, y) physics
    // units; its image box is the body's box.
    std::shared_ptr<Actor> box(double x, double y, double w = 20, double h = 20, int group = GameModel::ACTOR_ID,
                               bool stationary = false, int typeID = 0)
    {
        Actor::Args args;
        args.engine = engine.get();
        args.ID = nextID++;
        args.groupID = group;
        args.x = x;
        args.y = y;
        args.width = w;
        args.height = h;
        args.isStationary = stationary;
        args.typeID = typeID;
        args.physicsMode = 0;
        auto a = Actor::create(args);
        if (a->body) {
            B2Body* r = B2Body::of(a->body);
            r->origin.Set(float(-w / 20), float(-h / 20));
            r->size.Set(float(w / 10), float(h / 10));
        }
        actors.push_back(a);
        return a;
    }

    // The same actor with a circle of `radius` physics units (density 1) in
    // place of its box.
    std::shared_ptr<Actor> ball(double x, double y, float radius = 1)
    {
        auto a = box(x, y, 20 * radius, 20 * radius);
        while (b2Fixture* f = a->body->GetFixtureList()) B2Fixture::destroy(f);
        b2CircleShape round;
        round.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &round;
        fd.density = 1;
        B2Fixture::create(a->body, fd, GameModel::INHERIT_ID);
        return a;
    }

    // A static terrain strip (group TERRAIN_ID) with its top edge at `top`.
    std::shared_ptr<Actor> ground(double top = 15, double x = 20, double width = 400)
    {
        return box(x, top + 1, width, 20, GameModel::TERRAIN_ID, true);
    }

    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            world->step(0.01, 3, 3);
            world->clearForces();
        }
    }

    static b2Vec2 pos(const std::shared_ptr<Actor>& a) { return a->body->GetPosition(); }
};

} // namespace brisane::test
