// Every transition on a real GL context (run under xvfb-run; skipped
// without one): key pixels of the screen at the start, halfway and at the
// end, over two scenes of different colours, each frame written as a
// screenshot. The switch is staged as the engine does it: an enter
// transition starts (and takes its picture) while the old scene is still
// shown, then the new scene replaces it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/system/Application.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"

namespace brisane::test {

namespace {

constexpr int W = 240, H = 132;
constexpr uint32_t RED = 0xFFFF0000, DARK_RED = 0xFF800000, BLUE = 0xFF0000FF, DARK_BLUE = 0xFF000080;
constexpr uint32_t GREEN = 0xFF00FF00, WHITE = 0xFFFFFFFF;

// A scene: the background colour on the left half, a darker right half and
// a white 10 x 10 square at (100, 60).
void showScene(Engine& e, uint32_t light, uint32_t dark)
{
    e.colorLayer->graphics.clear();
    e.colorLayer->graphics.beginFill(light & 0xFFFFFF);
    e.colorLayer->graphics.drawRect(0, 0, W, H);
    e.master->removeChildren();
    auto s = std::make_shared<fw::Shape>();
    s->graphics.beginFill(dark & 0xFFFFFF);
    s->graphics.drawRect(W / 2, 0, W / 2, H);
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawRect(100, 60, 10, 10);
    e.master->addChild(s);
}

struct Probe {
    int x, y;
    uint32_t expected[3]; // at the start, halfway, the end
};

struct Case {
    const char* name;
    bool enters; // played over the new scene (started on the old one)
    std::function<std::shared_ptr<Transition>()> make;
    std::vector<Probe> probes;
};

// Channels within a small tolerance (blending rounds).
::testing::AssertionResult near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16, 24}) {
        const int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
        if (std::abs(a - b) > 3)
            return ::testing::AssertionFailure() << std::hex << "0x" << got << " is not 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(DisplayTransitions, KeyPixelsOverTwoScenes)
{
    const auto dir = std::filesystem::temp_directory_path() / "yorvane-transitions";
    std::filesystem::create_directories(dir);
    const double d = 1.0;
    const std::vector<Case> cases = {
        {"fade-out", false, [=] { return Script::createFadeOut(d, GREEN); },
         {{60, 66, {RED, 0xFF808000, GREEN}}}},
        {"fade-in", true, [=] { return Script::createFadeIn(d, GREEN); },
         {{60, 66, {GREEN, 0xFF008080, BLUE}}}},
        // Of everything on screen, as the scripting interface makes it of the engine's root.
        {"crossfade", true,
         [=] {
             auto root = std::static_pointer_cast<fw::Sprite>(fw::Application::current()->shared_from_this());
             return std::make_shared<CrossfadeTransition>(root, d);
         },
         {{60, 66, {RED, 0xFF800080, BLUE}}}},
        // Slide left: halfway the new scene's right half is on the left and
        // the old scene's left half on the right.
        {"slide-left", true, [=] { return Script::createSlideLeftTransition(d); },
         {{60, 66, {RED, DARK_BLUE, BLUE}}, {180, 66, {DARK_RED, RED, DARK_BLUE}}}},
        // Half the diagonal: 137; halfway 68.
        {"circle-out", false, [=] { return Script::createCircleOut(d, GREEN); },
         {{90, 66, {RED, RED, GREEN}}, {4, 4, {RED, GREEN, GREEN}}}},
        {"circle-in", true, [=] { return Script::createCircleIn(d, GREEN); },
         {{90, 66, {GREEN, BLUE, BLUE}}, {4, 4, {GREEN, GREEN, BLUE}}}},
        // Halfway the opening is 120 x 66 at (60, 33).
        {"rectangle-out", false, [=] { return Script::createRectangleOut(d, GREEN); },
         {{70, 40, {RED, RED, GREEN}}, {50, 40, {RED, GREEN, GREEN}}}},
        {"rectangle-in", true, [=] { return Script::createRectangleIn(d, GREEN); },
         {{70, 40, {GREEN, BLUE, BLUE}}, {50, 40, {GREEN, GREEN, BLUE}}}},
        // Slots of 24: halfway 12 wide, at the left (out) or right (in) of each.
        {"blinds-out", false, [=] { return Script::createBlindsOut(d, GREEN); },
         {{29, 66, {RED, GREEN, GREEN}}, {42, 66, {RED, RED, GREEN}}}},
        {"blinds-in", true, [=] { return Script::createBlindsIn(d, GREEN); },
         {{29, 66, {GREEN, BLUE, BLUE}}, {42, 66, {GREEN, GREEN, BLUE}}}},
        // Bubbles on the cells' corners (no jitter): cells of 26.4, end radius
        // 38, the first at (1, 0). Halfway (19) the bottom edge between two
        // bubbles is still open.
        {"bubbles-out", false, [=] { return Script::createBubblesOut(d, GREEN); },
         {{4, 4, {RED, GREEN, GREEN}}, {14, 130, {RED, RED, GREEN}}}},
        {"bubbles-in", true, [=] { return Script::createBubblesIn(d, GREEN); },
         {{4, 4, {GREEN, BLUE, BLUE}}, {14, 130, {GREEN, GREEN, BLUE}}}},
        // Squares of 8 halfway, rows from y -2: the square (96, 62) samples
        // the white square at (100, 66), the one above it (100, 58) outside.
        // At 15 the square (90, 58.5) samples (97, 65), outside. Pixelize in
        // ends frozen on its last mosaic (of 8).
        {"pixelize-out", false, [=] { return Script::createPixelizeOut(d); },
         {{97, 63, {RED, WHITE, RED}}, {101, 61, {WHITE, RED, RED}}}},
        {"pixelize-in", true, [=] { return Script::createPixelizeIn(d); },
         {{97, 63, {BLUE, WHITE, WHITE}}, {101, 61, {BLUE, BLUE, BLUE}}}},
    };

    fw::WindowConfig config;
    config.width = W;
    config.height = H;
    config.maxFrames = 1;
    bool headless = true;
    ::testing::internal::CaptureStderr();
    const int code = fw::Application::run(config, [&] {
        headless = fw::Application::isHeadless();
        if (headless) return;
        int now = 0;
        auto previousClock = fw::Clock::setSource([&] { return now; });
        auto previousRandom = BubblesTransition::random;
        BubblesTransition::random = [] { return 0.0; };
        fw::Actuate::reset();

        auto engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Script::engine = engine.get();
        Engine::screenWidth = W;
        Engine::screenHeight = H;
        Engine::screenWidthHalf = W / 2;
        Engine::screenHeightHalf = H / 2;
        Engine::SCALE = 1;
        engine->colorLayer = std::make_shared<fw::Shape>();
        engine->master = std::make_shared<fw::Sprite>();
        engine->transitionLayer = std::make_shared<fw::Sprite>();
        fw::Sprite& root = *fw::Application::current();
        root.addChild(engine->colorLayer);
        root.addChild(engine->master);
        root.addChild(engine->transitionLayer);

        auto screen = std::make_shared<fw::BitmapData>(W, H);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            showScene(*engine, RED, DARK_RED);
            auto t = c.make();
            const int startedAt = now;
            t->start();
            if (c.enters) showScene(*engine, BLUE, DARK_BLUE);
            const double fractions[] = {0, 0.5, 1};
            for (int i = 0; i < 3; ++i) {
                now = startedAt + int(fractions[i] * d * 1000);
                fw::Actuate::update();
                t->draw(nullptr);
                screen->fillRect(fw::Rect{0, 0, W, H}, 0xFF000000);
                screen->draw(root);
                const auto shot = dir / (std::string(c.name) + "-" + std::to_string(i) + ".png");
                EXPECT_TRUE(screen->savePNG(shot.string())) << fw::BitmapData::lastError();
                for (const Probe& p : c.probes)
                    EXPECT_TRUE(near(screen->getPixel32(p.x, p.y), p.expected[i]))
                        << "(" << p.x << ", " << p.y << ") at " << fractions[i];
            }
            EXPECT_TRUE(t->isComplete());
            t->deactivate();
            t->cleanup();
            EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
        }

        fw::Actuate::reset();
        root.removeChildren();
        Script::engine = nullptr;
        Engine::resetStatics();
        BubblesTransition::random = previousRandom;
        fw::Clock::setSource(std::move(previousClock));
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (headless) GTEST_SKIP() << "no GL context: " << err;
    EXPECT_EQ(code, 0) << err;
}

} // namespace brisane::test
