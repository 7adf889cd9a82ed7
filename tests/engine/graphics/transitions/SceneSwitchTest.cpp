// Scene switches under every transition, driven by the engine's frame loop
// with a clock the test moves: the start-up fade-in, then a leave and an
// enter transition per switch, each shown on the transition layer while it
// runs and gone afterwards.

#include <functional>

#include "engine/Data.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Scene.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"
#include "tests/engine/io/GameDataFixture.h"

namespace brisane::test {

namespace {

class SceneSwitchTest : public GameDataTest {
protected:
    std::shared_ptr<Engine> engine;
    int now = 1000;

    void SetUp() override
    {
        GameDataTest::SetUp();
        fw::Actuate::reset();
        fw::Clock::setSource([this] { return now; });
        // The wiring the engine's construction does.
        Engine::makeFadeIn = [](double s) { return std::make_shared<FadeInTransition>(s); };
        Engine::tweenFrameUpdate = &fw::Actuate::update;
        assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="1" name="One"/><scene id="2" name="Two"/></scenes>)";
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Script::engine = engine.get();
        engine->begin(1);
    }
    void TearDown() override
    {
        engine->cleanup();
        engine.reset();
        Engine::makeFadeIn = nullptr;
        Engine::tweenFrameUpdate = nullptr;
        Script::engine = nullptr;
        fw::Actuate::reset();
        fw::Clock::reset();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }
    // One frame of 16 ms (its drawing draws the active transition).
    void frame()
    {
        now += 16;
        engine->onUpdate(nullptr);
    }
    int layerChildren() const { return engine->transitionLayer->numChildren(); }
};

} // namespace

TEST_F(SceneSwitchTest, TheGameOpensWithAHalfSecondFadeFromBlack)
{
    auto fade = std::dynamic_pointer_cast<FadeInTransition>(engine->enter);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 0.5);
    EXPECT_EQ(fade->color, 0xFF000000u);
    EXPECT_TRUE(engine->isTransitioning());
    ASSERT_EQ(layerChildren(), 1);
    EXPECT_EQ(fade->rect->alpha, 1);
    for (int i = 0; i < 16; ++i) frame(); // 256 ms
    EXPECT_NEAR(fade->rect->alpha, 0.5, 0.03);
    for (int i = 0; i < 17; ++i) frame(); // 528 ms
    EXPECT_EQ(engine->enter, nullptr);
    EXPECT_EQ(layerChildren(), 0);
    EXPECT_FALSE(engine->isTransitioning());
}

TEST_F(SceneSwitchTest, EverySwitchRunsLeaveThenEnterAndCleansUp)
{
    while (engine->enter) frame();
    using Make = std::function<std::shared_ptr<Transition>()>;
    struct Case {
        const char* name;
        Make leave, enter;
    };
    const double d = 0.3;
    const Case cases[] = {
        {"fades", [=] { return Script::createFadeOut(d); }, [=] { return Script::createFadeIn(d); }},
        {"crossfade", nullptr, [=] { return Script::createCrossfadeTransition(d); }},
        {"slide", nullptr, [=] { return Script::createSlideLeftTransition(d); }},
        {"circles", [=] { return Script::createCircleOut(d); }, [=] { return Script::createCircleIn(d); }},
        {"rectangles", [=] { return Script::createRectangleOut(d); }, [=] { return Script::createRectangleIn(d); }},
        {"blinds", [=] { return Script::createBlindsOut(d); }, [=] { return Script::createBlindsIn(d); }},
        {"bubbles", [=] { return Script::createBubblesOut(d); }, [=] { return Script::createBubblesIn(d); }},
        {"pixelize", [=] { return Script::createPixelizeOut(d); }, [=] { return Script::createPixelizeIn(d); }},
    };
    int target = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto leave = c.leave ? c.leave() : nullptr;
        auto enter = c.enter();
        engine->switchScene(target, leave, enter);
        // Leaving: the old scene stays while the leave transition shows.
        int leaveFrames = 0;
        while (engine->leave && leaveFrames < 100) {
            EXPECT_EQ(engine->scene->ID, 3 - target);
            if (leave) {
                EXPECT_TRUE(engine->isTransitioningOut());
                EXPECT_EQ(layerChildren(), 1);
            }
            frame();
            ++leaveFrames;
        }
        EXPECT_EQ(leaveFrames, leave ? 19 : 1); // 0.3 s in frames of 16 ms, then the switch
        EXPECT_EQ(engine->scene->ID, target);
        // Entering: the enter transition shows over the new scene, the leave one is gone.
        EXPECT_TRUE(enter->isActive());
        EXPECT_EQ(layerChildren(), 1);
        int enterFrames = 0;
        while (engine->enter && enterFrames < 100) {
            frame();
            ++enterFrames;
        }
        EXPECT_EQ(enterFrames, 20);
        EXPECT_EQ(layerChildren(), 0);
        EXPECT_FALSE(engine->isTransitioning());
        EXPECT_FALSE(enter->isActive());
        target = 3 - target;
    }
}

TEST_F(SceneSwitchTest, AReusedLeaveTransitionRunsAgain)
{
    while (engine->enter) frame();
    auto leave = Script::createCircleOut(0.2);
    for (int target : {2, 1}) {
        engine->switchScene(target, leave, nullptr);
        EXPECT_TRUE(leave->isActive());
        EXPECT_FALSE(leave->isComplete());
        while (engine->leave) frame();
        EXPECT_EQ(engine->scene->ID, target);
        EXPECT_EQ(layerChildren(), 0); // cleaned up by the plain enter transition's start
    }
}

} // namespace brisane::test
