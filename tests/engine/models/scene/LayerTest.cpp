/*
 * Checks a scene layer built over a tile grid: the order of its child containers, the offsets it
 * takes from the camera, the flag that asks for a redraw, and its place in the engine's layer
 * stack. The fixture puts a new engine holding the fixture's scene into Engine::engine before each
 * test, because updatePosition needs a current scene to work out which tile cell the camera is in.
 * The flag tests clear cameraMoved by hand between moves, so that each check sees the effect of
 * one call.
 */
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "engine/Config.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/rt/Reflect.h"

using namespace brisane;

namespace {

class LayerTest : public brisane::test::TileFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it resets the engine's statics; the engine and its
        // scene are put in place on top of that clean state.
        TileFixture::SetUp();
        Engine::engine = std::make_shared<Engine>();
        Engine::engine->scene = scene;
    }
    void TearDown() override
    {
        // The setting is global and the position test switches it, so it is put back for whatever
        // test runs next.
        Config::set("pixelsnap", true);
        TileFixture::TearDown();
    }
    std::shared_ptr<Layer> make(double sx, double sy, std::optional<fw::BlendMode> blend = fw::BlendMode::NORMAL)
    {
        return std::make_shared<Layer>(4, "Front", 2, sx, sy, 0.5, blend, layer(10, 10));
    }
};

} // namespace

TEST_F(LayerTest, ConstructionStacksTheGridAndTheContainers)
{
    auto tiles = layer(2, 2);
    // Set to a value other than 1 so that the check below proves the constructor resets it. The
    // layer's own alpha carries the opacity; nested alphas multiply, so the grid has to stay at 1.
    tiles->alpha = 0.2;
    auto l = std::make_shared<Layer>(4, "Front", 2, 1, 0.5, 0.25, fw::BlendMode::ADD, tiles);
    EXPECT_EQ(l->alpha, 0.25);
    EXPECT_EQ(tiles->alpha, 1);
    EXPECT_EQ(tiles->blendName, "ADD");
    EXPECT_TRUE(l->drawnOn);
    EXPECT_TRUE(l->cameraMoved);
    // A camera at 0 or scrolled left gives columns 0, -1, -2 and so on, so the starting value 1
    // differs from the first real column.
    EXPECT_EQ(l->cameraOldX, 1);
    // Children are drawn in list order: the tiles lie at the bottom, the actors between their two
    // neighbouring containers, and both overlays on top.
    const std::vector<std::shared_ptr<fw::DisplayObject>> order{tiles, l->underActors, l->actorContainer,
                                                                l->overActors, l->overlay, l->bitmapOverlay};
    EXPECT_EQ(l->children(), order);
    // A layer without a blend mode hands its grid the text "null", which blendFlag maps to 0 like
    // any name it does not know.
    EXPECT_EQ(make(1, 1, std::nullopt)->tiles->blendName, "null");
    EXPECT_THROW(std::make_shared<Layer>(1, "", 0, 1, 1, 1, std::nullopt, nullptr), fw::ScriptError);

    // opacity and color are only reachable by name, and stay 0.
    for (std::shared_ptr<fw::Object> o : {std::shared_ptr<fw::Object>(l),
                                          std::shared_ptr<fw::Object>(std::make_shared<RegularLayer>(
                                              0, "", 0, 1, 1, 1, fw::BlendMode::NORMAL))}) {
        EXPECT_EQ(fw::getField(o, "opacity").toFloat(), 0);
        EXPECT_EQ(fw::getField(o, "color").toInt(), 0);
    }
}

TEST_F(LayerTest, PositionFollowsTheScrolledCamera)
{
    struct Case {
        double sx, sy, camX, camY;
        bool snap;
        double x, y, overlayX, overlayY;
    } cases[] = {
        {1, 1, -250.4, -80.6, true, -250, -81, 250, 81},
        {0.5, 0.5, -100, 0, true, -50, 0, 100, 0},
        {1, 1, -2.5, -2.7, true, -2, -3, 2, 3},
        {1, 1, -2.5, -2.7, false, -2, -2, 2, 2},
        {0, 0, -500, -500, true, 0, 0, 500, 500},
    };
    // The layer's position is the camera's times the scroll factor: -100 * 0.5 = -50. The overlays
    // take the negated camera position without the factor, here 100. With snapping, halves round
    // up and the sign is turned afterwards, so -2.5 gives -2 and an overlay at 2, not 3. Without
    // it the fraction is cut off: -2.7 gives -2.
    for (const Case& c : cases) {
        Config::set("pixelsnap", c.snap);
        auto l = make(c.sx, c.sy);
        l->updatePosition(c.camX, c.camY, 10);
        EXPECT_EQ(l->x, c.x);
        EXPECT_EQ(l->y, c.y);
        EXPECT_EQ(l->overlay->x, c.overlayX);
        EXPECT_EQ(l->overlay->y, c.overlayY);
        EXPECT_EQ(l->bitmapOverlay->x, c.overlayX);
        EXPECT_EQ(l->bitmapOverlay->y, c.overlayY);
    }
}

TEST_F(LayerTest, CameraMovedFlagsNewTileCells)
{
    auto l = make(1, 1);
    l->updatePosition(0, 0, 10);
    EXPECT_TRUE(l->cameraMoved); // the first draw always draws
    l->cameraMoved = false;
    l->updatePosition(-31, 0, 10);
    EXPECT_FALSE(l->cameraMoved); // -31 is still column 0
    // 33 pixels are more than one tile of 32, so the column becomes -1.
    l->updatePosition(-33, 0, 10);
    EXPECT_TRUE(l->cameraMoved);
    EXPECT_EQ(l->cameraOldX, -1);
    l->cameraMoved = false;
    // Brings the stored column from -1 back to 0, so that the next move is compared with column 0
    // on both axes.
    l->updatePosition(-5, 0, 10);
    l->cameraMoved = false;
    l->updatePosition(-20, -31, 10);
    EXPECT_FALSE(l->cameraMoved);

    // Cells are counted in scaled tiles.
    Engine::SCALE = 2;
    // At scale 2 a cell is 64 pixels wide: -63 is still column 0 and -64 is the first pixel of
    // column -1.
    l->updatePosition(-63, 0, 10);
    EXPECT_FALSE(l->cameraMoved);
    l->updatePosition(-64, 0, 10);
    EXPECT_TRUE(l->cameraMoved);

    // Scroll factor 0 stays in its cell.
    auto fixed = make(0, 0);
    fixed->updatePosition(0, 0, 10);
    fixed->cameraMoved = false;
    fixed->updatePosition(-5000, -3000, 10);
    EXPECT_FALSE(fixed->cameraMoved);

    // Without a current scene the cell is not known: the flag is left alone.
    Engine::engine->scene = nullptr;
    l->cameraMoved = false;
    l->updatePosition(-5000, 0, 10);
    EXPECT_FALSE(l->cameraMoved);
    // The position itself does not depend on the scene and is still updated.
    EXPECT_EQ(l->x, -5000);
}

TEST_F(LayerTest, RegularLayerKeepsItsPlace)
{
    // Created by class name with positional arguments, the way data-driven code would do it; the
    // empty value at the end stands for no blend mode.
    auto created = fw::Registry::get().create(
        "com.brisane.models.scene.layers.RegularLayer",
        std::vector<fw::Dynamic>{7, "Back", 3, 0.5, 0.25, 0.8, fw::Dynamic()});
    auto l = std::dynamic_pointer_cast<RegularLayer>(created);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ID, 7);
    EXPECT_EQ(l->layerName, "Back");
    EXPECT_EQ(l->order, 3);
    EXPECT_EQ(l->scrollFactorY, 0.25);
    EXPECT_DOUBLE_EQ(l->alpha, 0.8);
    // The scroll factors 0.5 and 0.25 are stored but have no effect here: a plain layer would move
    // to -50 and -25.
    l->updatePosition(-100, -100, 10);
    EXPECT_EQ(l->x, 0);
    EXPECT_EQ(l->y, 0);
}

// The engine's layer stack: a refresh, an insertion and a removal rebuild the
// draw order but leave each layer's `order` and the actor containers as they
// were.
TEST_F(LayerTest, StackOperationsKeepOrderAndActorContainers)
{
    Engine& e = *Engine::engine;
    e.master = std::make_shared<fw::Sprite>();
    std::vector<std::shared_ptr<Layer>> placed;
    for (int i = 0; i < 3; ++i) {
        auto l = std::make_shared<Layer>(i, "L" + std::to_string(i), i, 1, 1, 1, std::nullopt, layer(2, 2));
        placed.push_back(l);
        // Each layer is entered by hand in the display list and in every lookup checked below.
        e.master->addChild(l);
        e.interactiveLayers.push_back(l);
        e.layers.set(i, l);
        e.layersByName[l->layerName] = l;
        e.actorsPerLayer[i] = l->actorContainer;
    }
    e.refreshLayers();
    EXPECT_EQ(e.bottomLayer, 0);
    EXPECT_EQ(e.middleLayer, 1);
    EXPECT_EQ(e.topLayer, 2);

    auto inserted = std::make_shared<Layer>(5, "New", 7, 1, 1, 1, std::nullopt, layer(2, 2));
    e.insertLayer(inserted, 0);
    EXPECT_EQ(e.layersToDraw[0], inserted);
    EXPECT_EQ(inserted->order, 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(placed[size_t(i)]->order, i); // child index is i + 1 now
    EXPECT_EQ(e.actorsPerLayer.count(5), 0u);
    // With 0 as first argument the text is a layer ID, with 1 it is a layer name.
    EXPECT_EQ(e.getLayer(0, "5"), inserted);
    EXPECT_EQ(e.bottomLayer, 0);
    EXPECT_EQ(e.middleLayer, 2); // two of four interactive layers met before it
    EXPECT_EQ(e.topLayer, 3);

    // Asked for the order it already has, a layer stays where it is.
    e.moveLayerToOrder(0, "1", 1);
    // This layer has order 1 but child index 2 since the insertion. The request is compared with
    // its order; a comparison with the index would have moved it.
    EXPECT_EQ(e.master->getChildIndex(placed[1].get()), 2);

    // A removed layer leaves the stack and the lookups, but its actor
    // container stays in actorsPerLayer.
    e.removeLayer(placed[0]);
    EXPECT_FALSE(e.master->contains(placed[0].get()));
    EXPECT_EQ(e.getLayer(0, "0"), nullptr);
    EXPECT_EQ(e.getLayer(1, "L0"), nullptr);
    EXPECT_EQ(e.interactiveLayers.size(), 3u);
    // Asserted before the lookup below, because operator[] on a missing key would insert an empty
    // entry.
    ASSERT_EQ(e.actorsPerLayer.count(0), 1u);
    EXPECT_EQ(e.actorsPerLayer[0], placed[0]->actorContainer);
    EXPECT_EQ(e.getNumberOfLayers(), 3);
    e.master = nullptr;
}
