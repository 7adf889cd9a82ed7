// Background layers: building the shown child, parallax by size, frame
// timing, and a missing picture.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../../io/GameDataFixture.h"
#include "engine/Config.h"
#include "engine/models/ImageBackground.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

namespace {

class BackgroundLayerTest : public GameDataTest {
protected:
    fw::TraceCapture traces;

    void SetUp() override
    {
        GameDataTest::SetUp();
        assets->files[Data::GAME_FILE] = gameXml(R"(<atlas id="1" name="Always" allScenes="true" members=""/>)");
        assets->files[Data::RESOURCE_FILE] = R"(<resources>
          <background id="7" atlasID="1" name="Wide" dx="0" dy="0" xpf="0" ypf="0" numframes="0" durations="" repeats="false"/>
          <background id="8" atlasID="1" name="Anim" dx="0" dy="0" xpf="0" ypf="0" numframes="2" durations="100,200" repeats="false"/>
          <background id="9" atlasID="1" name="Drift" dx="10" dy="0" xpf="0.5" ypf="0" numframes="0" durations="" repeats="true"/>
          <background id="10" atlasID="1" name="Gone" dx="0" dy="0" xpf="0" ypf="0" numframes="0" durations="" repeats="true"/>
          <sound id="3" name="S" stream="false" loop="false" pan="0" volume="1" type="OGG"/>
        </resources>)";
        for (const char* p : {"assets/graphics/1x/background-7-0.png", "assets/graphics/1x/background-8-0.png",
                              "assets/graphics/1x/background-8-1.png", "assets/graphics/1x/background-9-0.png"})
            assets->pictures[p] = 1000;
        Engine::IMG_BASE = "1x";
        Engine::SCALE = 1;
        Engine::screenWidth = 600;
        Engine::screenHeight = 400;
        Engine::sceneWidth = 2000;
        Engine::sceneHeight = 400;
        Data::get();
    }
    void TearDown() override
    {
        Engine::resetStatics();
        GameDataTest::TearDown();
    }
    static std::shared_ptr<BackgroundLayer> layer(int rid, bool custom = false, double sx = 0, double sy = 0)
    {
        auto l = std::make_shared<BackgroundLayer>(4, "BG", 0, sx, sy, 1, std::nullopt, rid, custom);
        l->load();
        return l;
    }
};

} // namespace

TEST_F(BackgroundLayerTest, PlainPictureGetsParallaxBySize)
{
    auto l = layer(7);
    ASSERT_EQ(l->bgChild, l->bitmap);
    EXPECT_NEAR(l->scrollFactorX, 1 - 1000.0 / 1400.0, 1e-12);
    EXPECT_EQ(l->scrollFactorY, 0); // as tall as the scene: still
    l->updatePosition(-1400, 0, 10);
    EXPECT_EQ(l->x, -400); // the picture's right edge meets the screen's
    // The scene's own factors with custom scrolling; a plain layer has no speed.
    auto custom = layer(7, true, 0.25, 0.5);
    EXPECT_EQ(custom->scrollFactorX, 0.25);
    custom->setScrollSpeed(5, 5);
    custom->updatePosition(-100.9, -10, 10);
    EXPECT_EQ(std::make_pair(custom->x, custom->y), std::make_pair(-25.0, -5.0));
    // A picture exactly as wide as the screen stays still.
    Engine::screenWidth = 1000;
    EXPECT_EQ(layer(7)->scrollFactorX, 0);
}

TEST_F(BackgroundLayerTest, ScrollingAndRepeatingUseTheScrollingBitmap)
{
    auto l = layer(9);
    auto s = std::dynamic_pointer_cast<ScrollingBitmap>(l->bgChild);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->repeats && s->scrolling && s->parallax);
    EXPECT_EQ(s->parallaxX, 0.5); // the background's factors
    l->updatePosition(-100, 0, 10);
    EXPECT_EQ(l->x, 0); // the sprite inside moves, not the layer
    EXPECT_EQ(s->image1->x, -50 + 1);
    l->setScrollSpeed(0, 0);
    EXPECT_FALSE(s->scrolling);
    l->setScrollFactor(0, 0);
    EXPECT_FALSE(s->parallax);
}

TEST_F(BackgroundLayerTest, FramesLastTheirDurationInWholeSteps)
{
    auto l = layer(8);
    ASSERT_TRUE(l->isAnimated);
    std::vector<int> shown;
    for (int step = 0; step < 35; ++step) {
        l->updatePosition(0, 0, 10);
        shown.push_back(l->currIndex);
    }
    // Frame 0 is left on the 10th step, frame 1 on the 20th after that.
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + 30, 1), 20);
    EXPECT_EQ(shown[8], 0);
    EXPECT_EQ(shown[9], 1);
    EXPECT_EQ(shown[29], 0);
    EXPECT_EQ(l->bitmap->bitmapData, l->model->frames[size_t(l->currIndex)]);
}

TEST_F(BackgroundLayerTest, MissingPicturesAreTracedAndShowNothing)
{
    for (int rid : {10, 55}) { // a repeating background without its file; no such resource
        SCOPED_TRACE(rid);
        auto l = layer(rid);
        EXPECT_FALSE(l->bgChild);
        EXPECT_EQ(l->numChildren(), 0);
        l->updatePosition(-50, -50, 10);
        l->setImage(std::make_shared<fw::BitmapData>(4, 4));
    }
    const auto& lines = traces.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("Warning: Could not load a background. Ignoring...") != std::string::npos;
                            }),
              2);
    // Another kind of resource is refused.
    EXPECT_THROW(layer(3), fw::ScriptError);
}

} // namespace brisane::test
