// The engine's physics world against a bare Box2D world, on the same scenes
// in the same run: 1,000 and 5,000 boxes falling into a bin, and a pyramid.
// Each iteration builds both worlds and steps each for kSteps steps of 10 ms
// (the engine's step: 3 velocity and 3 position iterations). Counters give
// processor ms per step for both and the ratio engine / bare (goal: at
// most 1.3).
//
// The engine's bodies belong to actors, so the contact listener files every
// contact in the actors' tables as it does in a game; the screen bounds hold
// the whole scene, so both worlds simulate the same bodies.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2Fixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace brisane;

namespace {

constexpr int kSteps = 200;
constexpr float kDt = 0.01f;
const b2Vec2 kGravity(0, 10); // y points down

// Makes a body and gives it a box fixture: the bare world's or the engine's way.
using AddBox = std::function<void(b2BodyType type, float x, float y, float hw, float hh)>;

// A bin with `n` boxes above it, in columns.
void binScene(const AddBox& add, int n)
{
    const int columns = 50;
    const float width = columns * 1.2f;
    add(b2_staticBody, width / 2, 1, width / 2 + 2, 1);       // floor, top at y = 0
    add(b2_staticBody, -1.5f, -40, 1, 40);                    // walls
    add(b2_staticBody, width + 1.5f, -40, 1, 40);
    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        add(b2_dynamicBody, 0.6f + col * 1.2f + (row % 2) * 0.1f, -1.0f - row * 1.1f, 0.5f, 0.5f);
    }
}

// A pyramid of `base` boxes at the bottom, resting on the floor.
void pyramidScene(const AddBox& add, int base)
{
    add(b2_staticBody, 0, 1, base + 10.0f, 1);
    for (int row = 0; row < base; ++row)
        for (int i = 0; i < base - row; ++i)
            add(b2_dynamicBody, (i - (base - row) * 0.5f) * 1.0f + 0.5f, -0.5f - row * 1.0f, 0.5f, 0.5f);
}

b2FixtureDef boxFixture(b2PolygonShape& shape, float hw, float hh)
{
    shape.SetAsBox(hw, hh);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = 0.6f;
    return fd;
}

// The bare world gets the engine's settings (no sleeping, no continuous
// physics), so the ratio shows only what the engine's additions cost.
struct BareWorld {
    b2World world{kGravity};
    BareWorld()
    {
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
    }
    AddBox adder()
    {
        return [this](b2BodyType type, float x, float y, float hw, float hh) {
            b2BodyDef def;
            def.type = type;
            def.position.Set(x, y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape shape;
            b2FixtureDef fd = boxFixture(shape, hw, hh);
            b->CreateFixture(&fd);
        };
    }
    void step() { world.Step(kDt, 3, 3); }
};

struct EngineWorld {
    PhysicsWorld world{kGravity, false};
    std::vector<std::shared_ptr<Actor>> actors;
    EngineWorld()
    {
        b2AABB all;
        all.lowerBound.Set(-1000, -1000);
        all.upperBound.Set(1000, 1000);
        world.setScreenBounds(all);
    }
    ~EngineWorld()
    {
        world.destroyAllJointsAndBodies();
        for (auto& a : actors) a->destroy();
    }
    AddBox adder()
    {
        return [this](b2BodyType type, float x, float y, float hw, float hh) {
            Actor::Args args;
            args.ID = int32_t(actors.size());
            args.groupID = GameModel::ACTOR_ID;
            args.physicsMode = 2; // the body is made here
            auto actor = Actor::create(args);
            actors.push_back(actor);
            B2BodyDef def;
            def.type = type;
            def.position.Set(x, y);
            def.allowSleep = false;
            b2Body* b = world.createBody(def, actor.get());
            B2Body::of(b)->origin.Set(-hw, -hh);
            B2Body::of(b)->size.Set(2 * hw, 2 * hh);
            b2PolygonShape shape;
            b2FixtureDef fd = boxFixture(shape, hw, hh);
            B2Fixture::create(b, fd, GameModel::INHERIT_ID);
        };
    }
    void step()
    {
        world.step(kDt, 3, 3);
        world.clearForces();
    }
};

template <class W> double msPerStep(const std::function<void(const AddBox&)>& scene)
{
    W w;
    scene(w.adder());
    // Processor time, so that other work on the machine does not count.
    const std::clock_t t0 = std::clock();
    for (int i = 0; i < kSteps; ++i) w.step();
    const std::clock_t t1 = std::clock();
    return 1000.0 * double(t1 - t0) / CLOCKS_PER_SEC / kSteps;
}

void compare(benchmark::State& state, const std::function<void(const AddBox&)>& scene)
{
    GameModel::collisionMap.assign(4, std::vector<bool>(4, true));
    double bare = 0, engine = 0;
    int runs = 0;
    for (auto _ : state) {
        // Alternate the order so neither world always runs on a warm cache.
        if (runs % 2 == 0) {
            bare += msPerStep<BareWorld>(scene);
            engine += msPerStep<EngineWorld>(scene);
        } else {
            engine += msPerStep<EngineWorld>(scene);
            bare += msPerStep<BareWorld>(scene);
        }
        ++runs;
    }
    state.counters["bare_ms_per_step"] = bare / runs;
    state.counters["engine_ms_per_step"] = engine / runs;
    state.counters["ratio"] = engine / bare;
}

void PhysicsBoxes(benchmark::State& state)
{
    const int n = int(state.range(0));
    compare(state, [n](const AddBox& add) { binScene(add, n); });
}

void PhysicsPyramid(benchmark::State& state)
{
    const int base = int(state.range(0));
    compare(state, [base](const AddBox& add) { pyramidScene(add, base); });
}

} // namespace

BENCHMARK(PhysicsBoxes)->Arg(1000)->Arg(5000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsPyramid)->Arg(40)->Iterations(4)->Unit(benchmark::kMillisecond);
