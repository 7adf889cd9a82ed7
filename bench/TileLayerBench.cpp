// Loading a 1,000 x 1,000 tile layer from its file against reading the same
// file's bytes, in one run. Every cell is its own record (the reader's worst
// case: 8 MB), cycling through plain, solid, animated and autotiles.
// Goal: loading costs under 5 times the raw read.

#include <benchmark/benchmark.h>

#include "RunTimes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/io/RawLayerReader.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/TileLayer.h"
#include "framework/system/Assets.h"

namespace {

constexpr int kSide = 1000;

// Serves the engine's data files from strings in memory, just enough for the tiles that makeFile
// writes. The layer itself does not pass through here: LoadTileLayer reads it from disk and hands
// the bytes to the reader.
class BenchAssets : public fw::AssetLibrary {
public:
    bool exists(const std::string& id, std::optional<fw::AssetType>) const override { return bool(getText(id)); }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        // The two flag ranges, 0-254 and 255, leave no 8-bit value without a piece. The format's
        // id 1 is the one tile 4 of the tileset names in its autotile attribute.
        if (id == brisane::Data::GAME_FILE)
            return R"(<game name="B" width="400" height="220" awidth="400" aheight="220" scale="1"><collisions/>
                <atlases/><autotileFormats><format name="B" id="1" across="2" down="3">
                <piece corners="0,0 1,0 0,1 1,1" flag="0-254"/><piece corners="2,2 3,2 2,3 3,3" flag="255"/>
                </format></autotileFormats><groups/><cgroups/><attributes/></game>)";
        // The tileset id 6 and the tile ids 0, 1, 2 and 4 must agree with the numbers makeFile
        // puts into the records.
        if (id == brisane::Data::RESOURCE_FILE)
            return R"(<resources><tileset id="6" name="A" across="4" down="2" tw="32" th="32">
                <tile id="0" collision="0" data="" frames="0" durations="0"/>
                <tile id="1" collision="-1" data="" frames="1" durations="0"/>
                <tile id="2" collision="0" data="" frames="2" durations="200,200"/>
                <tile id="4" collision="0" data="" frames="4" durations="0" autotile="1"/>
                </tileset></resources>)";
        if (id == brisane::Data::SCENE_FILE) return "<scenes/>";
        if (id == brisane::Data::BEHAVIOR_FILE) return "<behaviors/>";
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override { return nullptr; }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

// Writes a length, two header words and then one 8-byte record of four 16-bit values for each
// cell.
std::string makeFile()
{
    std::vector<uint8_t> bytes;
    // Writes the low n bytes of v, highest first: put(6, 2) appends 0 and then 6.
    auto put = [&](uint32_t v, int n) {
        for (int s = (n - 1) * 8; s >= 0; s -= 8) bytes.push_back(uint8_t(v >> s));
    };
    const uint32_t cells = kSide * kSide;
    // The length leaves out its own 4 bytes: 8 for the two words below and 8 for each of 1,000,000
    // cells make 8,000,008, in a file of 8,000,012 bytes.
    put(8 + 8 * cells, 4);
    put(0, 4); // layer ID
    put(0, 4); // z order
    const int tiles[] = {0, 1, 2, 4, -1};
    for (uint32_t i = 0; i < cells; ++i) {
        // Mixes two periods so the kinds do not simply repeat every five cells: i = 10 gives (3 +
        // 3) % 5 = 1, so tile 1.
        const int t = tiles[(i / 3 + i % 7) % 5];
        // Runs through -1, -2 and -3, stored as 65535, 65534 and 65533, so neighbouring records
        // differ even where their tile is the same.
        put(uint16_t(-int(i % 3) - 1), 2);
        // The -1 entry of the table is written as tileset 65535 with tile 0.
        put(uint16_t(t < 0 ? -1 : 6), 2);
        put(uint16_t(t < 0 ? 0 : t), 2);
        put(1, 2);
    }
    // A name of this run's own: runs side by side must not remove each other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("yorvane-bench-layer-" +
                               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".scn"))
                                 .string();
    // The temporary stream closes at the end of this statement, so the file is flushed before its
    // path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// The first call makes the file and later ones return the same path, so both benchmarks read the
// same bytes and main removes that very file.
const std::string& file()
{
    static const std::string path = makeFile();
    return path;
}

std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A file that did not open makes tellg() return -1. The program ends there, since a ratio
    // without the read would mean nothing.
    if (!in || size < 0) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::vector<uint8_t> out(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
    return out;
}

void ReadBytes(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(readBytes(file()));
    state.counters["order"] = runOrder();
}
BENCHMARK(ReadBytes)->Unit(benchmark::kMillisecond);

// Each iteration includes the raw read, so the ratio starts from about 1: a 2 ms read followed by
// 6 ms of decoding gives 4.
void LoadTileLayer(benchmark::State& state)
{
    brisane::Scene scene(1, "Bench");
    // The file carries no width or height, so the scene has to match it: 32,000 pixels over tiles
    // of 32 are 1,000 cells a side.
    scene.sceneWidth = scene.sceneHeight = kSide * 32;
    scene.tileWidth = scene.tileHeight = 32;
    for (auto _ : state) {
        // The scene is reused, so this starts every load without the animated tiles of the one
        // before.
        scene.animatedTiles.clear();
        const std::vector<uint8_t> bytes = readBytes(file());
        auto layers = brisane::RawLayerReader::readRawLayers(scene, &bytes, 1, file());
        benchmark::DoNotOptimize(layers);
    }
    state.counters["order"] = runOrder();
}
BENCHMARK(LoadTileLayer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // A warm heap, as in a running game that loads scene after scene: freed
    // memory stays with the process, so neither measurement pays the system
    // for fresh pages on every iteration.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    registerAll();
    fw::Assets::registerLibrary("default", std::make_shared<BenchAssets>());
    // Needs the library registered just above, and runs before the benchmarks so that reading the
    // game data is not timed.
    brisane::Data::get();
    benchmark::Initialize(&argc, argv);
    RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Wall time here, unlike the sprite benchmark, so that time spent waiting for the file counts
    // on both sides.
    const double r = reporter.ratio("LoadTileLayer", "ReadBytes", true);
    if (r > 0) std::printf("load / read: %.2f (goal: under 5)\n", r);
    std::filesystem::remove(file());
    benchmark::Shutdown();
    return 0;
}
