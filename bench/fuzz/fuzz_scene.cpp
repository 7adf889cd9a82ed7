// Fuzz target for the scene description reader. The input is the text of
// "assets/data/scene-5.xml"; the tile-layer file is the one of the sample's
// field scene. Any input must either load, with every part within the
// limits the reader promises, or end in a DataFileError; its terrain,
// regions and terrain regions are built in a physics world (or refused with
// a DataFileError), and the loaded scene is then unloaded and loaded again.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/io/DataFileError.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Sprite.h"
#include "framework/system/Assets.h"
#include "sample/TileGen.h"

namespace {

const char* const kGame = R"(<game name="F" width="400" height="220" awidth="400" aheight="220" scale="1">
  <collisions/><atlases><atlas id="1" name="A" members="6,7,8," allScenes="true"/>
  <atlas id="2" name="B" members="" allScenes="false"/></atlases><autotileFormats/>
  <groups/><cgroups/><attributes/></game>)";

const char* const kResources = R"(<resources>
  <sprite id="1" atlasID="1" name="Hero" width="16" height="24" defaultAnimation="0"/>
  <actor id="2" atlasID="1" name="Hero" sprite="1" gid="0" physicsMode="0" bodytype="2" fixedrot="true"
         ldamp="0" adamp="0" fric="0.5" rest="0" mass="1" inertia="0" ignoreg="false" continuous="false"
         ascale="false" pausable="true" eventsnippetid=""><snippets/></actor>
  <sound id="3" name="S" stream="false" loop="false" pan="0" volume="1" type="OGG"/>
  <tileset id="6" atlasID="1" name="A" across="4" down="2" tw="32" th="32">
    <tile id="0" collision="0" data="" frames="0" durations="0"/>
    <tile id="2" collision="0" data="" frames="2" durations="200,200"/>
  </tileset>
  <background id="7" atlasID="1" name="Sky" dx="0" dy="0" xpf="0.2" ypf="0" numframes="0" durations="" repeats="true"/>
  <background id="8" atlasID="1" name="Clouds" dx="0.5" dy="0" xpf="0" ypf="0" numframes="2" durations="100,100"
              repeats="false"/>
</resources>)";

class FuzzAssets : public fw::AssetLibrary {
public:
    std::string scene;
    std::vector<uint8_t> tiles;

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override
    {
        return getText(id) || id == "assets/data/scene-5.scn" || id.find(".png") != std::string::npos;
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override
    {
        if (id == "assets/data/scene-5.scn") return tiles;
        return std::nullopt;
    }
    std::optional<std::string> getText(const std::string& id) const override
    {
        if (id == brisane::Data::GAME_FILE) return kGame;
        if (id == brisane::Data::RESOURCE_FILE) return kResources;
        if (id == brisane::Data::SCENE_FILE) return "<scenes/>";
        if (id == brisane::Data::BEHAVIOR_FILE) return "<behaviors/>";
        if (id == "assets/data/scene-5.xml") return scene;
        return std::nullopt;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string&) const override
    {
        return std::make_shared<fw::BitmapData>(128, 96, true, 0xFF808080);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

std::shared_ptr<FuzzAssets> assets;

void check(const brisane::Scene& scene)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    const auto placeable = [](double x, double y) {
        return brisane::PhysicsWorld::usableCoordinate(x) && brisane::PhysicsWorld::usableCoordinate(y);
    };
    // A region whose shape was left out with a trace (too few points for its
    // count, or no area) is kept without shapes, so only the numbers are
    // checked here: positions the physics world can take.
    for (const auto& [id, r] : scene.regions)
        if (!placeable(r->x, r->y)) __builtin_trap();
    for (const auto& [id, t] : scene.terrainRegions)
        if (!placeable(t->x, t->y)) __builtin_trap();
    for (const auto& w : scene.wireframes)
        if (!placeable(w->x, w->y)) __builtin_trap();
    if (scene.tileWidth <= 0 || scene.tileHeight <= 0 || !finite(scene.gravityX) || !finite(scene.gravityY))
        __builtin_trap();
}

// Builds the scene's terrain outlines, regions and terrain regions in a
// physics world, as the engine does when the scene loads, and steps it: a
// number the physics library cannot take must be refused before it stops
// the program. An entry refused is a DataFileError.
void build(const std::shared_ptr<brisane::Scene>& scene)
{
    if (brisane::Engine::NO_PHYSICS) return;
    auto engine = std::make_shared<brisane::Engine>();
    brisane::Engine::engine = engine;
    engine->scene = scene;
    engine->master = std::make_shared<fw::Sprite>();
    engine->world = std::make_shared<brisane::PhysicsWorld>(b2Vec2(0, 10), false);
    engine->groups[brisane::GameModel::TERRAIN_ID] =
        std::make_shared<brisane::Group>(brisane::GameModel::TERRAIN_ID, "Terrain");
    try {
        engine->loadTerrain();
        engine->loadRegions();
        engine->loadTerrainRegions();
        for (int i = 0; i < 3; ++i) engine->world->step(0.01, 3, 3);
    } catch (const brisane::DataFileError&) {
    }
    engine->regions.forEach([](int, std::shared_ptr<brisane::Region>& r) { r->destroy(); });
    for (auto& [id, t] : engine->terrainRegions) t->destroy();
    for (auto& a : engine->groups[brisane::GameModel::TERRAIN_ID]->list) a->destroy();
    engine->world.reset();
    brisane::Engine::engine = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    assets = std::make_shared<FuzzAssets>();
    for (const auto& s : sample::TileGen::scenes())
        if (s.sceneID == 18) assets->tiles = assetgen::TileLayers::encode(s.blocks);
    fw::Assets::registerLibrary("default", assets);
    brisane::Engine::screenWidth = 400;
    brisane::Engine::screenHeight = 220;
    brisane::Data::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    assets->scene.assign(reinterpret_cast<const char*>(data), size);
    brisane::Engine::NO_PHYSICS = size % 2 == 1;
    auto scene = std::make_shared<brisane::Scene>(5, "Fuzz");
    try {
        scene->load();
    } catch (const brisane::DataFileError&) {
        return 0;
    }
    check(*scene);
    build(scene);
    scene->unload();
    scene->load();
    check(*scene);
    return 0;
}
