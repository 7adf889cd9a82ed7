// Loading the largest sample scene ("Sample Field", scene 18: its
// description and binary tile layers) against parsing the same description
// with pugixml alone, in one run. The ratio of the two is the figure to watch.
// Built with YORVANE_GAME_DIR (bench_gridload), the same for the largest level
// of the game's content drawn as grids, read from its runnable folder (or the
// scene YORVANE_BENCH_SCENE names).
//
// After the benchmarks' own table the program prints the ratio as it is
// meant to be read on a busy machine: both sides are timed in short rounds
// (half a millisecond each) that alternate, parse, load, parse, load..., and
// the figure is the median, over the pairs of rounds, of the load round's
// time over the parse round's. The two rounds of a pair see the machine in
// the same state (its clock, the other programs running), which cancels
// out of their ratio; a round that another program interrupted gives an
// outlying ratio, which the median leaves aside.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/models/Scene.h"
#include "framework/system/Assets.h"
#ifdef YORVANE_GAME_DIR
#include "GridLevels.h"
#else
#include "sample/TileGen.h"
#endif

namespace {

#ifdef YORVANE_GAME_DIR
// YORVANE_BENCH_SCENE=<ID> measures that scene of the folder instead.
const GridLevel kLevel = std::getenv("YORVANE_BENCH_SCENE")
                             ? namedLevel(YORVANE_GAME_DIR, std::atoi(std::getenv("YORVANE_BENCH_SCENE")))
                             : largestGridLevel(YORVANE_GAME_DIR);
const int kScene = kLevel.id;
const std::string kLabel = "scene " + std::to_string(kLevel.id) + " " + kLevel.name;
#else
constexpr int kScene = 18;
const std::string kLabel = "scene 18 Sample Field";
#endif

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data files and tile layers, and no pictures: the sample's, its tile
// layers generated; or those of the game's runnable folder.
class SampleAssets : public fw::AssetLibrary {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<uint8_t>> binaries;

#ifdef YORVANE_GAME_DIR
    SampleAssets()
    {
        for (const auto& e : std::filesystem::directory_iterator(YORVANE_GAME_DIR "/assets/data")) {
            const std::string id = "assets/data/" + e.path().filename().string(), bytes = readFile(e.path().string());
            if (e.path().extension() == ".scn") binaries[id].assign(bytes.begin(), bytes.end());
            else texts[id] = bytes;
        }
    }
#else
    SampleAssets()
    {
        for (const char* f : {"game.xml", "resources.xml", "behaviors.xml", "scene-18.xml", "scene-1.xml"})
            texts[std::string("assets/data/") + f] = readFile(std::string(YORVANE_SAMPLE_DIR "/assets/data/") + f);
        texts["assets/data/scenes.xml"] = R"(<scenes><scene id="18" name="Sample Field"/><scene id="1" name="Sample Map"/></scenes>)";
        for (const auto& s : sample::TileGen::scenes())
            binaries["assets/data/scene-" + std::to_string(s.sceneID) + ".scn"] = assetgen::TileLayers::encode(s.blocks);
    }
#endif
    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return texts.count(id) != 0 || binaries.count(id) != 0;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override
    {
        auto it = binaries.find(id);
        return it == binaries.end() ? std::nullopt : std::optional<std::vector<uint8_t>>(it->second);
    }
    std::optional<std::string> getText(const std::string& id) const override
    {
        auto it = texts.find(id);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override { return nullptr; }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

std::shared_ptr<SampleAssets> setUp()
{
    static std::shared_ptr<SampleAssets> assets = [] {
        registerAll();
        auto a = std::make_shared<SampleAssets>();
        fw::Assets::registerLibrary("default", a);
        brisane::Data::get();
        return a;
    }();
    return assets;
}

void BM_PugixmlParseOnly(benchmark::State& state)
{
    if (kScene < 0) return state.SkipWithError("no level drawn as grids");
    const std::string text = setUp()->texts.at("assets/data/scene-" + std::to_string(kScene) + ".xml");
    state.SetLabel(kLabel);
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PugixmlParseOnly);

void BM_SceneLoad(benchmark::State& state)
{
    if (kScene < 0) return state.SkipWithError("no level drawn as grids");
    setUp();
    auto scene = std::make_shared<brisane::Scene>(kScene, kLabel);
    state.SetLabel(kLabel);
    for (auto _ : state) {
        scene->load();
        benchmark::DoNotOptimize(scene->layers.size());
        scene->unload();
    }
}
BENCHMARK(BM_SceneLoad);

// The two sides timed in turn: the fastest round of each, and the median
// over the rounds of a load round's time over that of the parse round
// just before it.
struct Interleaved {
    double parse = 1e9, load = 1e9; // seconds per run, the fastest round
    double ratio = 0;
};

template <class F> double secondsPerRun(F&& f, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

constexpr int kRounds = 61;
constexpr double kRoundSeconds = 0.5e-3;

Interleaved interleaved()
{
    const std::string text = setUp()->texts.at("assets/data/scene-" + std::to_string(kScene) + ".xml");
    auto scene = std::make_shared<brisane::Scene>(kScene, kLabel);
    const auto parse = [&] {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    };
    const auto load = [&] {
        scene->load();
        benchmark::DoNotOptimize(scene->layers.size());
        scene->unload();
    };
    // Warm both sides up, then size the rounds.
    const int parseRuns = std::max(1, int(kRoundSeconds / secondsPerRun(parse, 50)));
    const int loadRuns = std::max(1, int(kRoundSeconds / secondsPerRun(load, 10)));
    Interleaved out;
    std::vector<double> ratios;
    for (int r = 0; r < kRounds; ++r) {
        const double p = secondsPerRun(parse, parseRuns), l = secondsPerRun(load, loadRuns);
        out.parse = std::min(out.parse, p);
        out.load = std::min(out.load, l);
        ratios.push_back(l / p);
    }
    std::sort(ratios.begin(), ratios.end());
    out.ratio = ratios[ratios.size() / 2];
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (kScene < 0) return 0;
    const Interleaved t = interleaved();
    // "load / parse: <ratio> for <label> (...)", read by tools/bench.
    std::printf("load / parse: %.2f for %s (the median over %d pairs of rounds of about %.1f ms, a parse round then a "
                "load round, of the load's time over the parse's; fastest rounds: load %.1f us, parse %.1f us)\n",
                t.ratio, kLabel.c_str(), kRounds, kRoundSeconds * 1e3, t.load * 1e6, t.parse * 1e6);
    return 0;
}
