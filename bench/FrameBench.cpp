// The engine's CPU time per frame (one 10 ms step and one draw, the display
// tree walked into a draw list and recorded as a command stream) on the
// game's busiest scenes, beside the frame budget at 65 frames per second and
// beside a frame of the showcase's field scene measured the same way in the
// same run:
//   dungeon   House Dungeon 01 (87), its floors' actors tinted
//   festival  the Festival (84) with its labels
//   map       the world map (24) while a path reveal plays
//   grids     the largest level drawn as grids (tile layers), the player at its start
// Each repetition starts its scene afresh (not timed), waits for the
// entrance fade, then times 400 frames. Prints ms per frame, the budget and
// the ratio to the showcase frame.

#include <benchmark/benchmark.h>

#include "GridLevels.h"
#include "HeadlessGame.h"
#include "RunTimes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "framework/rt/Object.h"

namespace {

constexpr int kFrames = 400;
constexpr double kBudgetMs = 1000.0 / 65;

// Whether the map's events are playing a path reveal.
bool revealing(HeadlessGame& game)
{
    const auto events = game.engine().behaviors->find("Map Events");
    return events && events->script && fw::getField(events->script, "_PlayingCutscene").asBool();
}

// Starts `sceneID` of `folder` (not timed) and times the frames; `during`,
// when given, must hold before and after them.
void timeFrames(benchmark::State& state, const char* folder, int sceneID,
                const std::map<std::string, fw::Dynamic>& attributes = {},
                bool (*during)(HeadlessGame&) = nullptr, const char* what = "")
{
    std::unique_ptr<HeadlessGame> game;
    try {
        game = std::make_unique<HeadlessGame>(folder, sceneID, attributes);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (during && !during(*game)) {
        state.SkipWithError((std::string("before the frames: not ") + what).c_str());
        return;
    }
    const int64_t before = game->engine().stepCount;
    for (auto _ : state) game->frame();
    state.counters["order"] = runOrder();
    state.counters["steps_per_frame"] = double(game->engine().stepCount - before) / double(state.iterations());
    state.counters["draw_calls"] = double(game->backend().drawCalls());
    state.counters["vertices"] = double(game->backend().vertexCount());
    state.counters["actors"] = double(game->engine().allActors.size());
    if (during && !during(*game)) state.SkipWithError((std::string("after the frames: not ") + what).c_str());
}

void Showcase(benchmark::State& state) { timeFrames(state, YORVANE_SHOWCASE_DIR, 18); }
void Dungeon(benchmark::State& state) { timeFrames(state, YORVANE_GAME_DIR, 87); }
void Festival(benchmark::State& state) { timeFrames(state, YORVANE_GAME_DIR, 84); }

const GridLevel kGridLevel = largestGridLevel(YORVANE_GAME_DIR);

void GridLevelFrame(benchmark::State& state)
{
    if (kGridLevel.id < 0) return state.SkipWithError("no level drawn as grids");
    timeFrames(state, YORVANE_GAME_DIR, kGridLevel.id);
}

void MapReveal(benchmark::State& state)
{
    // The first field cleared: its reveal runs five seconds, longer than the frames timed.
    timeFrames(state, YORVANE_GAME_DIR, 24, {{"Cutscene", "Field 01 CUT"}, {"Game List", fw::newArray()}}, revealing,
               "playing the path reveal");
}

BENCHMARK(Showcase)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(Dungeon)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(Festival)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(MapReveal)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(GridLevelFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

std::string named(const char* fn) { return std::string(fn) + "/iterations:" + std::to_string(kFrames); }

// The median CPU time per frame over the repetitions, in ms.
double medianMs(const RunTimes& r, const std::string& name)
{
    std::vector<double> v;
    for (const auto& t : r.times)
        if (t.name == name) v.push_back(t.cpu);
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string showcase = named("Showcase");
    const double showcaseMs = medianMs(reporter, showcase);
    if (showcaseMs > 0)
        std::printf("frame: showcase field (scene 18) = %.3f ms (budget %.1f ms)\n", showcaseMs, kBudgetMs);
    const struct {
        const char* fn;
        const char* what;
    } scenes[] = {{"Dungeon", "House Dungeon 01 (scene 87)"},
                  {"Festival", "Festival (scene 84)"},
                  {"MapReveal", "world map (scene 24), path reveal"}};
    const std::string grids = "largest level drawn as grids, " + kGridLevel.name + " (scene " +
                              std::to_string(kGridLevel.id) + ")";
    for (const auto& s : scenes) {
        const double ms = medianMs(reporter, named(s.fn));
        if (ms > 0)
            std::printf("frame: %s = %.3f ms (budget %.1f ms), %.2f x showcase\n", s.what, ms, kBudgetMs,
                        reporter.ratio(named(s.fn), showcase));
    }
    if (const double ms = medianMs(reporter, named("GridLevelFrame")); ms > 0)
        std::printf("frame: %s = %.3f ms (budget %.1f ms), %.2f x showcase\n", grids.c_str(), ms, kBudgetMs,
                    reporter.ratio(named("GridLevelFrame"), showcase));
    benchmark::Shutdown();
    return 0;
}
