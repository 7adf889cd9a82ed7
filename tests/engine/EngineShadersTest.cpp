// The engine's post-processing list, the HUD swap and the full-screen switch,
// without a window (the draw list is read through the recording backend).

#include <gtest/gtest.h>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "framework/display/Bitmap.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/RecordingBackend.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

namespace {

// A root whose full-screen layout is a fixed scale and offset.
class FixedRoot : public Universal {
public:
    // The flag is ignored, so the layout is the same whichever mode is asked for. Its scale of 2
    // and offset of 40 differ from the windowed scale of 3 and offset of 0, which lets the
    // full-screen test tell which set the engine took.
    void initScreen(bool) override
    {
        scaleX = scaleY = 2;
        x = 40;
        y = 10;
    }
};

// Counts how often a rebuild is asked for and still runs the base rebuild, so the counted object
// behaves like a plain PostProcess.
class CountingPostProcess : public PostProcess {
public:
    CountingPostProcess() : PostProcess("", true) {}
    int rebuilds = 0;
    void rebuild() override
    {
        ++rebuilds;
        PostProcess::rebuild();
    }
};

class EngineShadersTest : public ::testing::Test {
protected:
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(1200, 660);
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<FixedRoot> root = std::make_shared<FixedRoot>();
    std::vector<fw::StageDisplayState> modes;
    fw::TraceCapture traces;
    // Read while the fixture is constructed, before SetUp overwrites the setting. TearDown writes
    // it back because Config is shared by the whole test program.
    fw::Dynamic savedScale = Config::get("gameScale");

    void SetUp() override
    {
        Config::set("gameScale", 3.0);
        Engine::engine = engine;
        // A plain pointer is taken here, so the fixture's own shared_ptr has to outlive the
        // engine's use of the stage.
        Engine::stage = stage.get();
        stage->displayStateHook = [this](fw::StageDisplayState s) { modes.push_back(s); };
        engine->root = root;
        engine->hudLayer = std::make_shared<fw::Sprite>();
        engine->shaderLayer = std::make_shared<fw::Sprite>();
        // The order of these two calls matters: the HUD goes under the shader layer, which is the
        // starting order the HUD test expects.
        root->addChild(engine->hudLayer);
        root->addChild(engine->shaderLayer);
    }
    void TearDown() override
    {
        Config::set("gameScale", savedScale);
        Engine::resetStatics();
    }
    std::vector<fw::DisplayObject*> shaderLayerChildren() const
    {
        std::vector<fw::DisplayObject*> out;
        for (auto& c : engine->shaderLayer->children()) out.push_back(c.get());
        return out;
    }
    std::vector<fw::Object*> listed() const
    {
        std::vector<fw::Object*> out;
        // The list may still be null, which counts as empty here.
        if (engine->shaders)
            for (auto& d : *engine->shaders) out.push_back(d.asObject().get());
        return out;
    }
};

} // namespace

TEST_F(EngineShadersTest, AtMostOneShaderDrawsToTheWindow)
{
    auto a = std::make_shared<PostProcess>("", true), b = std::make_shared<PostProcess>("", true);
    engine->addShader(a);
    EXPECT_TRUE(traces.lines().empty());
    engine->addShader(b);
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(traces.lines()[0], "Engine:575: Enabling a shader over an existing shader. Clearing existing shader first.");
    // The first shader has left both the list and the display layer, so the two stay in step.
    EXPECT_EQ(listed(), std::vector<fw::Object*>{b.get()});
    EXPECT_EQ(shaderLayerChildren(), std::vector<fw::DisplayObject*>{b.get()});

    // One that draws into another post-process joins without clearing, in order.
    auto c = std::make_shared<PostProcess>("", true);
    c->renderTo = 7;
    engine->addShader(c);
    EXPECT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(listed(), (std::vector<fw::Object*>{b.get(), c.get()}));

    // Listed but not shown.
    auto d = std::make_shared<PostProcess>("", true);
    d->renderTo = 8;
    engine->addShader(d, false);
    // The list now holds b, c and d, while the layer still holds b and c.
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(shaderLayerChildren().size(), 2u);

    engine->clearShaders();
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(shaderLayerChildren().empty());
}

TEST_F(EngineShadersTest, HudAboveOrBelowTheShaders)
{
    auto scene = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(4, 4));
    auto hudPicture = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(2, 2));
    // Index 0 puts the scene at the bottom and moves the HUD layer to 1 and the shader layer to 2.
    root->addChildAt(scene, 0);
    engine->hudLayer->addChild(hudPicture);
    auto p = std::make_shared<PostProcess>("", true);
    engine->addShader(p);

    // Draws the tree into the recording backend and names each command by the pointer it carries:
    // the post-process by its view, a bitmap by its texture, which is its BitmapData. The draw
    // list is built anew at each call, so it follows the current child order.
    auto order = [&] {
        fw::DrawList list;
        fw::DrawListBuilder::build(*root, list);
        fw::RecordingBackend rec;
        rec.render(list, {1200, 660, 1200, 660, 0});
        std::vector<const void*> out;
        for (auto& c : rec.commands()) out.push_back(c.view ? static_cast<const void*>(c.view) : c.texture);
        return out;
    };
    // Built with the HUD under the shader layer: processed with the scene.
    EXPECT_EQ(order(), (std::vector<const void*>{scene->bitmapData.get(), hudPicture->bitmapData.get(), p.get()}));
    engine->toggleShadersForHUD();
    EXPECT_EQ(order(), (std::vector<const void*>{scene->bitmapData.get(), p.get(), hudPicture->bitmapData.get()}));
    engine->toggleShadersForHUD();
    EXPECT_EQ(order(), (std::vector<const void*>{scene->bitmapData.get(), hudPicture->bitmapData.get(), p.get()}));

    // This drops the engine's reference, not the child order: the HUD keeps index 1, just above
    // the scene, as the second toggle left it.
    engine->shaderLayer.reset();
    engine->toggleShadersForHUD(); // nothing to swap
    EXPECT_EQ(root->getChildIndex(engine->hudLayer.get()), 1);
}

TEST_F(EngineShadersTest, FullScreenToggleRescalesAndRebuilds)
{
    auto p = std::make_shared<CountingPostProcess>();
    engine->addShader(p);
    engine->isFullScreen = false;

    engine->toggleFullscreen();
    EXPECT_TRUE(engine->isFullScreen);
    EXPECT_TRUE(engine->isInFullScreen());
    EXPECT_EQ(Engine::originalScaleX, 2);
    EXPECT_EQ(Engine::screenScaleY, 2);
    EXPECT_EQ(Engine::screenOffsetX, 40);
    EXPECT_EQ(p->rebuilds, 1);

    engine->toggleFullscreen();
    EXPECT_FALSE(engine->isInFullScreen());
    // Back in a window, the scale is the gameScale of 3 stored by SetUp and the offset returns to
    // 0, in place of the root's 2 and 40.
    EXPECT_EQ(Engine::originalScaleX, 3);
    EXPECT_EQ(Engine::screenScaleX, 3);
    EXPECT_EQ(Engine::screenOffsetX, 0);
    EXPECT_EQ(p->rebuilds, 2);

    // Forced windowed while windowed stays windowed; so does Escape.
    engine->toggleFullscreen(true);
    EXPECT_FALSE(engine->isInFullScreen());
    fw::KeyboardEvent escape(fw::KeyboardEvent::KEY_DOWN, 27), other(fw::KeyboardEvent::KEY_DOWN, 65);
    engine->onKeyDown(&other);
    // Still 3 after key 65: the forced call rebuilt once although the mode did not change, and
    // this key adds nothing.
    EXPECT_EQ(p->rebuilds, 3);
    engine->onKeyDown(&escape);
    EXPECT_FALSE(engine->isInFullScreen());
    EXPECT_EQ(p->rebuilds, 4);
    // Neither the forced call nor Escape asked the stage for NORMAL again, though both rebuilt the
    // shader.
    EXPECT_EQ(modes, (std::vector<fw::StageDisplayState>{fw::StageDisplayState::FULL_SCREEN_INTERACTIVE,
                                                         fw::StageDisplayState::NORMAL}));
}

} // namespace brisane::test
