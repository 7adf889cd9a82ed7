#pragma once
// Test support for tiles and tile layers: a game model, engine statics for a
// 400 x 220 screen at scale 1, tilesets built in place (with a picture when
// asked) and an autotile format whose variant index equals the neighbour
// flag set, so that tests read flags straight from `autotileData`.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../io/GameDataFixture.h"
#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Corners.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "framework/display/BitmapData.h"

namespace brisane::test {

class TileFixture : public GameDataTest {
protected:
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(3, "Field");

    void SetUp() override
    {
        GameDataTest::SetUp();
        useModel(gameXml());
        Engine::resetStatics();
        Engine::screenWidth = 400;
        Engine::screenHeight = 220;
        scene->tileWidth = scene->tileHeight = 32;
        TileLayer::cacheSource.clear();
    }
    void TearDown() override
    {
        Engine::resetStatics();
        TileLayer::cacheSource.clear();
        GameDataTest::TearDown();
    }

    // A tile of `ts` with one duration per entry of `durations`.
    static std::shared_ptr<Tile> tile(Tileset& ts, int id, std::vector<int> durations = {0},
                                      std::shared_ptr<AutotileFormat> format = nullptr, int collision = 0)
    {
        auto t = std::make_shared<Tile>(id, collision, "", id, std::move(durations), std::move(format), nullptr, &ts);
        if (size_t(id) >= ts.tiles.size()) ts.tiles.resize(size_t(id) + 1);
        ts.tiles[size_t(id)] = t;
        return t;
    }
    // A tileset of 32 x 32 tiles, 4 across, with tiles 0 to `count` - 1.
    static std::shared_ptr<Tileset> tileset(int id, int count, bool withPicture = true)
    {
        auto ts = std::make_shared<Tileset>(id, 0, "T" + std::to_string(id), 4, 2, 32, 32,
                                            std::vector<std::shared_ptr<Tile>>{});
        for (int i = 0; i < count; ++i) tile(*ts, i);
        if (withPicture) {
            ts->pixels = std::make_shared<fw::BitmapData>(128, 64, true, 0xFF336699);
            ts->setupTilesheet();
        }
        return ts;
    }
    // Every flag set its own corner layout: variant index == flag set.
    static std::shared_ptr<AutotileFormat> flagFormat()
    {
        std::vector<std::shared_ptr<Corners>> layouts;
        for (int b = 0; b < AutotileFormat::FLAG_SETS; ++b)
            layouts.push_back(std::make_shared<Corners>(fw::Point{0, 0}, fw::Point{1, 0}, fw::Point{0, 1}, fw::Point{1, 1}));
        return std::make_shared<AutotileFormat>("Flags", 9, 2, 3, layouts);
    }
    std::shared_ptr<TileLayer> layer(int cols, int rows)
    {
        return std::make_shared<TileLayer>(1, 0, scene.get(), cols, rows);
    }
};

} // namespace brisane::test
