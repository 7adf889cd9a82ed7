// Fuzz target for the binary tile-layer reader. The first five bytes choose
// the layer count and the scene's tile and scene sizes (zero sizes, too, to
// reach the size checks); the rest is the file. Any input must either give
// well-formed layers or a DataFileError; the layers are then drawn and
// edited to reach the autotile and drawing paths with what was read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/io/DataFileError.h"
#include "engine/io/RawLayerReader.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"
#include "FuzzGame.h"

namespace {

const char* const kGame = R"(<game name="F" width="400" height="220" awidth="400" aheight="220" scale="1">
  <collisions/><atlases><atlas id="1" name="A" members="6,7," allScenes="true"/></atlases>
  <autotileFormats><format name="B" id="1" across="2" down="3">
    <piece corners="0,0 1,0 0,1 1,1" flag="0-254"/><piece corners="2,2 3,2 2,3 3,3" flag="255"/>
    <piece corners="0,2 1,2 0,3 1,3" flag="16,32,64-66"/></format></autotileFormats>
  <groups/><cgroups/><attributes/></game>)";

const char* const kResources = R"(<resources>
  <sound id="3" name="S" stream="false" loop="false" pan="0" volume="1" type="OGG"/>
  <tileset id="6" atlasID="1" name="A" across="4" down="2" tw="32" th="32">
    <tile id="0" collision="0" data="" frames="0" durations="0"/>
    <tile id="1" collision="-1" data="" frames="1" durations="0"/>
    <tile id="2" collision="0" data="" frames="2" durations="200,200"/>
    <tile id="4" collision="0" data="" frames="4" durations="0" autotile="1"/>
    <tile id="5" collision="0" data="" frames="5" durations="100,100" autotile="1"/>
  </tileset>
  <tileset id="7" atlasID="1" name="B" across="1" down="1" tw="16" th="16">
    <tile id="0" collision="0" data="" frames="0" durations="0"/>
  </tileset></resources>)";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    // Every picture is 128 x 96: enough for the tileset, the strips and the autotile sources.
    fw::Assets::registerLibrary("default", std::make_shared<fuzz::GameAssets>(kGame, kResources, 128, 96));
    brisane::Engine::screenWidth = 400;
    brisane::Engine::screenHeight = 220;
    brisane::Data::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) return 0;
    auto scene = std::make_shared<brisane::Scene>(1, "Fuzz");
    const int count = data[0] % 8;
    scene->tileWidth = data[1] % 9 * 8; // 0 to 64
    scene->tileHeight = data[2] % 9 * 8;
    scene->sceneWidth = data[3] * 8 - 16;
    scene->sceneHeight = data[4] * 8 - 16;
    const std::vector<uint8_t> bytes(data + 5, data + size);

    fw::IntMultiMap<std::shared_ptr<brisane::TileLayer>> layers;
    try {
        layers = brisane::RawLayerReader::readRawLayers(*scene, &bytes, count, "fuzz.scn");
    } catch (const brisane::DataFileError&) {
        return 0;
    }
    for (const auto& layer : layers.values()) {
        if (layer->cells.size() != size_t(layer->numRows) * size_t(layer->numCols) ||
            layer->autotileData.size() != layer->cells.size())
            __builtin_trap();
        for (size_t i = 0; i < layer->cells.size(); ++i) {
            if (layer->cells[i] >= layer->palette.size()) __builtin_trap();
            const brisane::Tile* t = layer->cellTile(i);
            if (t && t->isAutotile() && size_t(layer->autotileData[i]) >= t->autotiles.size()) __builtin_trap();
        }
        for (const auto& t : scene->animatedTiles) t->update(250);
        layer->draw(-int(size % 977), -int(size % 331));
        const int r = int(size % 7), c = int(size % 11);
        layer->setTileAt(r, c, layer->getTileAt(r + 1, c + 1));
        layer->draw(0, 0);
    }
    return 0;
}
