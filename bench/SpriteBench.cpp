// Draw-list building for many moving sprites through the display list,
// against a bare loop writing the same quads into a vertex array. Prints ns
// per sprite for both, their ratio and the draw-call count.
// Goal: the display list at most 2 times the bare loop, one draw call per
// texture and blend run.

#include <benchmark/benchmark.h>

#include "Movers.h"
#include "RunTimes.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/Bitmap.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/DrawList.h"
#include "framework/render/DrawListBuilder.h"

namespace {

// Both benchmarks move their sprites through this, on the same seeded movers, so the movement
// costs each side the same and leaves the ratio to the drawing. The turn comes after the move, so
// a sprite can stand just outside the scene for one frame: x = 1199 with vx = 1.5 goes to 1200.5,
// vx becomes -1.5, and the next step is back at 1199.
void step(Mover& m)
{
    m.x += m.vx;
    m.y += m.vy;
    if (m.x < 0 || m.x > 1200) m.vx = -m.vx;
    if (m.y < 0 || m.y > 660) m.vy = -m.vy;
}

void DisplayList(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto stage = std::make_shared<fw::Stage>(1200, 660);
    auto picture = std::make_shared<fw::BitmapData>(16, 16);
    std::vector<Mover> ms = movers(n);
    std::vector<std::shared_ptr<fw::Bitmap>> sprites;
    sprites.reserve(ms.size());
    for (const Mover& m : ms) {
        // One picture shared by all the bitmaps keeps them in a single texture run; a picture each
        // would measure texture changes instead.
        auto b = std::make_shared<fw::Bitmap>(picture);
        b->x = m.x;
        b->y = m.y;
        stage->current()->addChild(b);
        sprites.push_back(b);
    }
    // Outlives the loop because the draw calls of the last frame are read from it afterwards.
    fw::DrawList list;
    for (auto _ : state) {
        for (size_t i = 0; i < ms.size(); ++i) {
            step(ms[i]);
            sprites[i]->x = ms[i].x;
            sprites[i]->y = ms[i].y;
        }
        list.clear();
        fw::DrawListBuilder::build(*stage, list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["order"] = runOrder();
    state.counters["draw_calls"] = double(list.drawCallCount());
    // The rate is n times the iterations over the time, and kInvert turns it into seconds per
    // sprite: 10,000 sprites in 1 ms give 1e7 per second, so 1e-7 s, or 100 ns.
    state.counters["ns_per_sprite"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BareLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<Mover> ms = movers(n);
    std::vector<fw::Vertex> vertices;
    std::vector<uint32_t> indices;
    const uint32_t white = 0xFFFFFFFFu;
    for (auto _ : state) {
        vertices.clear();
        indices.clear();
        // The capacity survives clear(), so only the first iteration allocates, and v and k below
        // point into storage that no longer moves.
        vertices.resize(ms.size() * 4);
        indices.resize(ms.size() * 6);
        for (size_t i = 0; i < ms.size(); ++i) {
            step(ms[i]);
            const float x = float(ms[i].x), y = float(ms[i].y);
            fw::Vertex* v = &vertices[i * 4];
            v[0] = {x, y, 0, 0, white};
            v[1] = {x + 16, y, 1, 0, white};
            v[2] = {x + 16, y + 16, 1, 1, white};
            v[3] = {x, y + 16, 0, 1, white};
            const auto b = uint32_t(i * 4);
            uint32_t* k = &indices[i * 6];
            // Two triangles share the diagonal from corner 0 to corner 2; sprite 2 starts at
            // vertex 8 and gets 8, 9, 10 and 8, 10, 11.
            k[0] = b, k[1] = b + 1, k[2] = b + 2, k[3] = b, k[4] = b + 2, k[5] = b + 3;
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["order"] = runOrder();
    state.counters["draw_calls"] = 1;
    state.counters["ns_per_sprite"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The arguments become part of the run names ("DisplayList/10000"), which main puts together again
// to find the times, so a change here needs the same change there.
BENCHMARK(DisplayList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"10000", "100000"}) {
        // Compares CPU time, the default of ratio(). A side left out by a filter gives 0, and then
        // nothing is printed.
        const double r = reporter.ratio(std::string("DisplayList/") + n, std::string("BareLoop/") + n);
        if (r > 0) std::printf("%s sprites: display list / bare loop = %.2f (goal: at most 2)\n", n, r);
    }
    benchmark::Shutdown();
    return 0;
}
