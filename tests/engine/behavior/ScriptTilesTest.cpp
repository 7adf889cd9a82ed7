// The scripting interface on tiles and backgrounds: reading cells, placing
// and removing tiles with their collision (grid cells without physics,
// dynamic tile actors with physics), the tile a collision touched, and
// background layers.

#include <box2d/b2_polygon_shape.h>

#include "../models/ActorFixture.h"
#include "engine/behavior/Script.h"
#include "engine/models/CollisionPoint.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/display/Shape.h"

using namespace brisane;

namespace {

// Runs Script's tile and background functions against a hand-built engine: a scene with 16-pixel
// tiles, a tileset of three tiles and one 10 by 10 tile layer. SetUp files the layer under its ID,
// under its name and as an interactive layer, so both ways of referring to it find the same cells.
// Tests place tiles with setTileAt, then read them back through Script or look at what the call
// left in the grid, the dynamic tiles or the update flag. TearDown drops the dynamic tiles and
// resets Script's statics before the base fixture is torn down.
class ScriptTiles : public test::ActorTest {
protected:
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(3, "Field");
    std::shared_ptr<Tileset> tileset;
    std::shared_ptr<TileLayer> tiles;
    std::shared_ptr<Layer> ground; // ID 5, named "Ground"

    void SetUp() override
    {
        // The base set-up has to come first, because the lines after it dereference engine.
        ActorTest::SetUp();
        Script::engine = engine.get();
        scene->tileWidth = scene->tileHeight = 16;
        engine->scene = scene;
        // Tile 0 plain, tile 1 solid with data, tile 2 animated.
        tileset = std::make_shared<Tileset>(50, 0, "Rocks", 4, 1, 16, 16, std::vector<std::shared_ptr<Tile>>{});
        // The tileset is built with an empty list and filled here, because each tile takes a
        // pointer to its tileset. Tile 1 carries collision ID 0 and the data "spikes", which the
        // cell tests read back; tiles 0 and 2 carry -1 in place of a collision ID.
        tileset->tiles = {std::make_shared<Tile>(0, -1, "", 0, std::vector<int>{0}, nullptr, nullptr, tileset.get()),
                          std::make_shared<Tile>(1, 0, "spikes", 1, std::vector<int>{0}, nullptr, nullptr,
                                                 tileset.get()),
                          std::make_shared<Tile>(2, -1, "", 2, std::vector<int>{50, 50}, nullptr, nullptr,
                                                 tileset.get())};
        // Wide enough for two 16 by 16 frames side by side, matching the two durations given to
        // tile 2.
        tileset->tiles[2]->pixels = std::make_shared<fw::BitmapData>(32, 16);
        // Filed twice: setTileAt is given the number 50, getTilesetIDByName the name.
        Data::instance->resources[50] = tileset;
        Data::instance->resourceMap["Rocks"] = tileset;
        auto box = std::make_shared<b2PolygonShape>();
        // SetAsBox takes half extents, so this box is 3.2 wide and high; centred on (1.6, 1.6) it
        // spans 0 to 3.2 on both axes, with a corner at the origin.
        box->SetAsBox(1.6f, 1.6f, b2Vec2(1.6f, 1.6f), 0);
        // Key 0 matches the collision ID of tile 1.
        GameModel::get()->shapes[0] = box;

        tiles = std::make_shared<TileLayer>(5, 0, scene.get(), 10, 10);
        ground = std::make_shared<Layer>(5, "Ground", 0, 1, 1, 1, std::nullopt, tiles);
        // Layer selector 0 looks a layer up by ID, as with "5", and selector 1 by name, as with
        // "Ground". Both maps must hold the layer for the two forms to agree.
        engine->layers.set(5, ground);
        engine->layersByName["Ground"] = ground;
        engine->interactiveLayers.push_back(ground);
        engine->actorsPerLayer[5] = ground->actorContainer;
        // The actor made for a solid tile is expected to carry this group's ID and name.
        addGroup(GameModel::TERRAIN_ID, "Terrain");
    }
    void TearDown() override
    {
        engine->dynamicTiles.clear();
        Script::resetStatics();
        ActorTest::TearDown();
    }
};

} // namespace

TEST_F(ScriptTiles, CellsReadThroughTheLayerReference)
{
    // The row comes before the column: this is row 2, column 3. Then follow the layer selector,
    // the layer, the tileset ID and the tile's number in the set.
    Script::setTileAt(2, 3, 1, "Ground", 50, 1);
    EXPECT_TRUE(engine->tileUpdated);
    // Fractions are cut off, not rounded: (2.9, 3.5) still means row 2, column 3, where rounding
    // would reach row 3.
    EXPECT_TRUE(Script::tileExistsAt(2.9, 3.5, 0, "5"));
    EXPECT_EQ(Script::getTileIDAt(2, 3, 1, "Ground"), 1);
    EXPECT_EQ(Script::getTileColIDAt(2, 3, 1, "Ground"), 0);
    EXPECT_EQ(Script::getTileDataAt(2, 3, 1, "Ground"), "spikes");
    EXPECT_EQ(Script::getTilesetIDAt(2, 3, 1, "Ground"), 50);
    EXPECT_EQ(Script::getTilesetIDByName("Rocks"), 50);
    EXPECT_EQ(Script::getTilesetIDByName("Nope"), -1);
    EXPECT_EQ(Script::getFont(50), nullptr); // a resource of another kind
    EXPECT_EQ(Script::getFont(9999), nullptr);
    EXPECT_EQ(Script::getTileLayerAt(1, "Ground"), tiles);

    // Empty cells, cells outside, unknown layers.
    EXPECT_EQ(Script::getTileIDAt(0, 0, 1, "Ground"), -1);
    // Row 40 lies outside the 10 rows, and the text getter answers with empty text where the ID
    // getters use -1.
    EXPECT_EQ(Script::getTileDataAt(40, 0, 1, "Ground"), "");
    EXPECT_EQ(Script::getTilesetIDAt(2, 3, 1, "Nope"), -1);
    EXPECT_EQ(Script::getTileLayerAt(1, "Nope"), nullptr);

    // Every interactive layer for selector 0 and a negative value; a layer named -1 otherwise.
    EXPECT_TRUE(Script::tileCollisionAt(2, 3, 0, "-1"));
    EXPECT_FALSE(Script::tileCollisionAt(2, 3, 1, "-1"));
    EXPECT_FALSE(Script::tileCollisionAt(2, 4, 0, "-1"));

    // A frame beyond the tileset's tiles empties the cell and still marks the change.
    engine->tileUpdated = false;
    Script::setTileAt(2, 3, 1, "Ground", 50, 7);
    EXPECT_FALSE(Script::tileExistsAt(2, 3, 1, "Ground"));
    EXPECT_TRUE(engine->tileUpdated);

    // Animated tiles join the engine's list once.
    Script::setTileAt(0, 0, 1, "Ground", 50, 2);
    Script::setTileAt(0, 1, 1, "Ground", 50, 2);
    EXPECT_EQ(engine->animatedTiles, std::vector<std::shared_ptr<Tile>>{tileset->tiles[2]});
}

TEST_F(ScriptTiles, TilePositionsFollowTheTileSize)
{
    // 47 / 16 is 2.9, which gives 2. Both tile sizes are 16 here, so the axis, even a null one,
    // makes no difference yet.
    EXPECT_EQ(Script::getTilePosition(0, 47), 2);
    EXPECT_EQ(Script::getTilePosition(1, 47), 2);
    EXPECT_EQ(Script::getTilePosition(fw::Dynamic(), 47), 2);
    // The division rounds down: -1 / 16 gives -1, where cutting off the fraction would give 0.
    EXPECT_EQ(Script::getTilePosition(0, -1), -1);
    // Only the width changes, which separates the axes: axis 0 now gives 47 / 10 = 4, while axis 1
    // still divides by 16.
    scene->tileWidth = 10;
    EXPECT_EQ(Script::getTilePosition(0, 47), 4);
    EXPECT_EQ(Script::getTilePosition(1, 47), 2);
}

TEST_F(ScriptTiles, SolidTilesWithoutPhysicsMarkTheGrid)
{
    Engine::NO_PHYSICS = true;
    // 160 / 16 makes ten cells each way, the same as the layer, so a cell has the same indices in
    // both.
    tiles->grid = std::make_shared<Grid>(160, 160, 16, 16);
    Script::setTileAt(2, 3, 1, "Ground", 50, 1);
    // The grid takes the column first, so (3, 2) is the cell that Script calls row 2, column 3.
    EXPECT_TRUE(tiles->grid->getTile(3, 2));
    EXPECT_TRUE(engine->dynamicTiles.empty());
    Script::removeTileAt(2, 3, 1, "Ground");
    EXPECT_FALSE(tiles->grid->getTile(3, 2));
    EXPECT_FALSE(Script::tileExistsAt(2, 3, 1, "Ground"));
}

TEST_F(ScriptTiles, SolidTilesWithPhysicsBecomeDynamicTileActors)
{
    engine->world = std::make_shared<PhysicsWorld>(b2Vec2(0, 0), false);
    Script::setTileAt(2, 3, 0, "5", 50, 1);
    // The key holds the pixel position and the layer ID: column 3 * 16 = 48, row 2 * 16 = 32,
    // layer 5.
    ASSERT_EQ(engine->dynamicTiles.count("ID-48-32-5"), 1u);
    auto actor = engine->dynamicTiles["ID-48-32-5"];
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->name, "Terrain");
    EXPECT_FALSE(actor->visible);
    EXPECT_EQ(actor->groupID, GameModel::TERRAIN_ID);

    // The same cell placed again keeps one actor.
    Script::setTileAt(2, 3, 0, "5", 50, 1);
    EXPECT_EQ(engine->dynamicTiles.size(), 1u);

    Script::removeTileAt(2, 3, 0, "5");
    EXPECT_TRUE(engine->dynamicTiles.empty());
    EXPECT_FALSE(Script::tileExistsAt(2, 3, 0, "5"));
    // The last tile actor has left the engine's map by now, so the world is released after it.
    engine->world.reset();
}

TEST_F(ScriptTiles, CollisionPointsFindTheirTile)
{
    Script::setTileAt(2, 3, 1, "Ground", 50, 1); // x 48..63, y 32..47
    Engine::NO_PHYSICS = true;
    auto event = std::make_shared<Collision>();
    // A point on the tile's top edge, normal pointing down into it.
    auto point = std::make_shared<CollisionPoint>(5.0, 3.2, 0.0, 0.1);
    EXPECT_EQ(Script::getTileForCollision(event, point), nullptr); // not a tile collision
    event->otherCollidedWithTile = true;
    // Top edge y 32 corresponds to 3.2, ten pixels to a physics unit, so x 5.0 is pixel 50, within
    // 48..63. The normal moves the point down off the edge into row 2.
    EXPECT_EQ(Script::getTileForCollision(event, point), tileset->tiles[1]);
    EXPECT_EQ(Script::getTileDataForCollision(event, point), "spikes");
    // Seen from the tile's side the normal flips: the point moves out of the tile.
    event->thisCollidedWithTile = true;
    // Moved up instead, the point lands in row 1, which is empty.
    EXPECT_EQ(Script::getTileForCollision(event, point), nullptr);
    EXPECT_THROW(Script::getTileForCollision(nullptr, point), fw::ScriptError);
}

TEST_F(ScriptTiles, BackgroundsAndScrollFactors)
{
    engine->colorLayer = std::make_shared<fw::Shape>();
    engine->colorLayer->graphics.beginFill(0xFF0000, 1);
    // Something must be drawn first, or the empty bounds checked below would prove nothing.
    engine->colorLayer->graphics.drawRect(0, 0, 10, 10);
    Script::setColorBackground(-2);
    EXPECT_TRUE(engine->colorLayer->graphics.bounds().isEmpty());

    auto back = std::make_shared<BackgroundLayer>(9, "Back", 1, 0, 0, 1, fw::BlendMode::NORMAL, -1, false);
    engine->layers.set(9, back);
    engine->layersByName["Back"] = back;
    engine->backgroundLayers.push_back(back);
    Script::setScrollFactorForLayer(1, "Back", 0.5, 0.25);
    EXPECT_EQ(back->scrollFactorX, 0.5);
    EXPECT_EQ(back->scrollFactorY, 0.25);
    // Scroll factors also apply to a plain layer, not just to backgrounds.
    Script::setScrollFactorForLayer(1, "Ground", 0.75, 2);
    EXPECT_EQ(ground->scrollFactorX, 0.75);
    EXPECT_EQ(ground->scrollFactorY, 2);
    // From here to changeBackground the calls name a missing or unsuitable target and pass by not
    // throwing; addBackground with an unknown background does throw.
    Script::setScrollFactorForLayer(1, "Nope", 3, 3);
    Script::setScrollSpeedForBackground(0, "-1", 1, 1);
    Script::setScrollSpeedForBackground(1, "-1", 1, 1);
    Script::changeBackgroundImage(1, "Ground", std::make_shared<fw::BitmapData>(2, 2)); // not a background layer
    Script::changeBackground("Nope", 1, "Back");
    EXPECT_THROW(Script::addBackground("Nope", "Front", 0), fw::ScriptError);
}
