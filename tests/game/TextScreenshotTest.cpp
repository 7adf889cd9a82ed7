// The game's words on the real screen: the pause menu with its rows and
// totals, the coin counter and the coin-dodging arena's counters, and a
// speech bubble, each played in its own scene and drawn by the GL renderer
// under the test's X display, reduced to game pixels (one pixel of the
// picture a pixel of the 400 x 220 game screen) and compared with the
// reference pictures kept in tests/data/text/. Skipped without a display.
// YORVANE_UPDATE_REFERENCE=1 writes new references instead of comparing;
// look at them before committing them: every word must read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Dynamic.h"
#include "framework/system/Application.h"

namespace game_test {

namespace {

constexpr int kGameW = 400, kGameH = 220;

struct Area {
    int x, y, w, h; // game pixels
};

class TextOnScreen : public GameFixture {
protected:
    // Runs `body` inside a window with its GL context; false without one.
    bool withWindow(const std::function<void()>& body)
    {
        fw::WindowConfig c;
        c.width = 1200;
        c.height = 660;
        c.maxFrames = 1;
        bool headless = true;
        fw::Application::run(c, [&] {
            headless = fw::Application::isHeadless();
            if (!headless) body();
        });
        return !headless;
    }

    // The engine's layers as the window shows them, `area` of it in game
    // pixels (each the average of the screen pixels it covers).
    std::shared_ptr<fw::BitmapData> shot(const Area& area)
    {
        const int s = int(brisane::Engine::SCALE);
        auto view = std::make_shared<fw::Sprite>();
        const std::shared_ptr<fw::DisplayObject> layers[] = {engine().colorLayer, engine().master, engine().hudLayer,
                                                             engine().transitionLayer};
        for (const auto& layer : layers)
            if (layer) view->addChild(layer);
        fw::BitmapData screen(kGameW * s, kGameH * s, false, 0xFF000000);
        screen.draw(*view);
        auto out = std::make_shared<fw::BitmapData>(area.w, area.h, false, 0xFF000000);
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x) {
                uint32_t sum[3] = {};
                for (int dy = 0; dy < s; ++dy)
                    for (int dx = 0; dx < s; ++dx) {
                        const uint32_t p = screen.getPixel32((area.x + x) * s + dx, (area.y + y) * s + dy);
                        for (int k = 0; k < 3; ++k) sum[k] += (p >> (16 - 8 * k)) & 0xFF;
                    }
                const uint32_t n = uint32_t(s * s);
                out->setPixel32(x, y, 0xFF000000u | (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n);
            }
        return out;
    }

    // Compares `pictures`, stacked top to bottom, with tests/data/text/`name`.png.
    void expectReference(const std::string& name, const std::vector<std::shared_ptr<fw::BitmapData>>& pictures)
    {
        int w = 0, h = 0;
        for (const auto& p : pictures) w = std::max(w, p->width()), h += p->height();
        fw::BitmapData all(w, h, false, 0xFF000000);
        int at = 0;
        for (const auto& p : pictures) {
            for (int y = 0; y < p->height(); ++y)
                for (int x = 0; x < p->width(); ++x) all.setPixel32(x, at + y, p->getPixel32(x, y));
            at += p->height();
        }
        const std::string reference = YORVANE_TEST_DATA "/text/" + name + ".png";
        if (const char* update = std::getenv("YORVANE_UPDATE_REFERENCE"); update && std::string(update) == "1") {
            ASSERT_TRUE(all.savePNG(reference)) << fw::BitmapData::lastError();
            GTEST_SKIP() << "reference written: " << reference;
        }
        auto want = fw::BitmapData::fromFile(reference);
        ASSERT_TRUE(want) << reference << ": " << fw::BitmapData::lastError();
        ASSERT_EQ(want->width(), all.width()) << reference;
        ASSERT_EQ(want->height(), all.height()) << reference;
        // Renderers may differ by a little at an edge; a glyph drawn otherwise,
        // moved or missing changes whole pixels.
        long total = 0;
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x) {
                const uint32_t a = all.getPixel32(x, y), b = want->getPixel32(x, y);
                for (int k = 0; k < 3; ++k) {
                    const int d = std::abs(int((a >> (8 * k)) & 0xFF) - int((b >> (8 * k)) & 0xFF));
                    total += d;
                    if (d > worst) worst = d, worstX = x, worstY = y;
                }
            }
        EXPECT_LE(double(total) / (all.width() * all.height() * 3), 2.0) << reference;
        EXPECT_LE(worst, 48) << reference << ": the pixel (" << worstX << ", " << worstY << ") differs most";
    }

    // A fresh game, as for the next test.
    void restart()
    {
        TearDown();
        SetUp();
    }

    void pressOnce(const char* control)
    {
        press(control);
        step();
        release(control);
        step(5);
    }
};

TEST_F(TextOnScreen, ThePauseMenuShowsItsRowsAndTotals)
{
    std::vector<std::shared_ptr<fw::BitmapData>> pictures;
    const bool ran = withWindow([&] {
        // Temple Room 01 with every total held, its menu opened and the cursor one row down.
        start(66, {{"Total Neko", fw::Dynamic(5)},
                   {"Total Coin", fw::Dynamic(123)},
                   {"Total Bones", fw::Dynamic(2)},
                   {"Total Tapes", fw::Dynamic(9)}});
        pressOnce("enter");
        pressOnce("down");
        pictures.push_back(shot({0, 0, kGameW, kGameH}));
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    expectReference("pause-menu", pictures);
}

TEST_F(TextOnScreen, TheCountersShowTheirNumbers)
{
    std::vector<std::shared_ptr<fw::BitmapData>> pictures;
    const bool ran = withWindow([&] {
        // The level's coin counter at 0, 9 and 123 (which it shows as its
        // cap, 99), then the coin-dodging arena's two counters at 123 and 9.
        start(1);
        for (int coins : {0, 9, 123}) {
            brisane::Script::setGameAttribute("Coin", fw::Dynamic(coins));
            step(2);
            pictures.push_back(shot({310, 0, 90, 40}));
        }
        restart();
        start(49);
        brisane::Script::setGameAttribute("Coin", fw::Dynamic(123));
        brisane::Script::setGameAttribute("Player 2 Coin", fw::Dynamic(9));
        step(2);
        pictures.push_back(shot({0, 10, 90, 30}));
        pictures.push_back(shot({310, 10, 90, 30}));
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    expectReference("counters", pictures);
}

TEST_F(TextOnScreen, ASpeechBubbleReads)
{
    std::vector<std::shared_ptr<fw::BitmapData>> pictures;
    const bool ran = withWindow([&] {
        // The Item Store's keeper greets the shopper: "(>hello_hello!)".
        start(76);
        step(100);
        pictures.push_back(shot({100, 80, 100, 30}));
        // Onibaba's two-part line, "(come<closer_and_i'll_tell_you_a_secret.)".
        restart();
        start(77);
        step(900);
        pictures.push_back(shot({60, 55, 230, 25}));
    });
    if (!ran) GTEST_SKIP() << "no GL context";
    expectReference("speech", pictures);
}

} // namespace

} // namespace game_test
