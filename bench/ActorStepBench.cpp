// The actor step for actors without physics bodies (simple-collision actors
// falling under gravity, and actors without collision moving by their
// velocity), against a bare loop moving plain structs by their velocity in
// the same run. Prints ns per actor per step for each and the ratio.
// Goal: the actor step at most 20 times the bare loop.

#include <benchmark/benchmark.h>

#include "Movers.h"
#include "RunTimes.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Actor.h"

using namespace brisane;

namespace {

constexpr double kStep = 10; // ms, the engine's fixed step

// An engine with the tables the step reads and no scene.
std::shared_ptr<Engine> makeEngine()
{
    auto engine = std::make_shared<Engine>();
    Engine::engine = engine;
    Engine::SCALE = 1;
    engine->gravityY = 20;
    engine->collisionListeners = fw::newIntMap();
    engine->typeGroupPositionListeners = fw::newIntMap();
    return engine;
}

// range(0): actor count; range(1): physics mode (1 simple collision, 2 none).
void ActorStep(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int mode = int(state.range(1));
    auto engine = makeEngine();
    std::vector<std::shared_ptr<Actor>> actors;
    actors.reserve(size_t(n));
    int id = 0;
    for (const Mover& m : movers(n)) {
        Actor::Args args;
        args.engine = engine.get();
        args.ID = id++;
        args.x = m.x;
        args.y = m.y;
        args.width = args.height = 16;
        args.physicsMode = mode;
        auto a = Actor::create(args);
        a->xSpeed = m.vx;
        a->ySpeed = m.vy;
        a->internalUpdate(0, false);
        actors.push_back(a);
    }
    for (auto _ : state) {
        for (const auto& a : actors) a->innerUpdate(kStep, false);
        benchmark::ClobberMemory();
    }
    for (auto& a : actors) a->destroy();
    actors.clear();
    Engine::resetStatics();
    state.counters["order"] = runOrder();
    state.counters["ns_per_actor"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BareLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<Mover> ms = movers(n);
    for (auto _ : state) {
        for (Mover& m : ms) {
            m.x += m.vx * kStep * 0.01;
            m.y += m.vy * kStep * 0.01;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ms.data());
    state.counters["order"] = runOrder();
    state.counters["ns_per_actor"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ActorStep)->Args({1000, 1})->Args({1000, 2})->Args({10000, 1})->Args({10000, 2})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1000", "10000"}) {
        for (const char* mode : {"1", "2"}) {
            const double r = reporter.ratio(std::string("ActorStep/") + n + "/" + mode,
                                             std::string("BareLoop/") + n);
            if (r > 0) std::printf("%s actors, mode %s: actor step / bare loop = %.1f (goal: at most 20)\n", n, mode, r);
        }
    }
    benchmark::Shutdown();
    return 0;
}
