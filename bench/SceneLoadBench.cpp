// Loading the largest sample scene ("Sample Field", scene 18: its
// description and binary tile layers) against parsing the same description
// with pugixml alone, in one run. The ratio of the two is the figure to watch.
// Built with YORVANE_GAME_DIR (bench_gridload), the same for the largest level
// of the game's content drawn as grids, read from its runnable folder.

#include <benchmark/benchmark.h>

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
const GridLevel kLevel = largestGridLevel(YORVANE_GAME_DIR);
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

} // namespace

BENCHMARK_MAIN();
