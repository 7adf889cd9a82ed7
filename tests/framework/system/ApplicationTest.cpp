/*
 * Drives Application::run from start to exit code: the start callback sets up the stage, frames
 * follow, and results are checked once the call has returned. A fixed time step and a frame limit
 * replace real time, so timer values and frame counts are exact. Input is simulated by pushing SDL
 * events from the start callback, to be delivered before the first frame. The last test needs a
 * real GL context and reads pixels back from the saved screenshot.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "framework/display/Bitmap.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/display/TouchEvent.h"
#include "framework/system/Application.h"
#include "framework/system/Clock.h"
#include "tests/framework/system/ScopedEnv.h"

using fw::Application;
using fw::Event;
using fw::TouchEvent;
using fw::WindowConfig;

namespace {
// The frame limit ends runs that nothing else stops; the 10 ms step makes the clock independent of
// how fast the machine is.
WindowConfig headless(int frames)
{
    WindowConfig c;
    c.headless = true;
    c.maxFrames = frames;
    c.fixedStepMs = 10;
    return c;
}
} // namespace

TEST(Application, DummyVideoRunsHeadlessForTheRequestedFrames)
{
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    WindowConfig c;
    c.maxFrames = 5;
    c.fixedStepMs = 10;
    bool wasHeadless = false;
    std::vector<int> times;
    const int code = Application::run(c, [&] {
        wasHeadless = Application::isHeadless();
        fw::Stage* stage = Application::stage();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(Application::current(), stage->current().get());
        EXPECT_EQ(stage->stageWidth(), 1200);
        EXPECT_EQ(stage->stageHeight(), 660);
        EXPECT_EQ(fw::getTimer(), 0);
        stage->on(Event::ENTER_FRAME, [&](Event&) { times.push_back(fw::getTimer()); });
        Application::current()->addChild(std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(4, 4)));
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(wasHeadless);
    // The clock reads 0 during the start callback and moves on 10 ms before a frame's ENTER_FRAME,
    // so the first frame sees 10 and the fifth 50.
    EXPECT_EQ(times, (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Application::frameCount(), 5);
    // The count covers one frame, not the run: five frames with one bitmap still give 1. Both
    // counters stay readable after the run, while the stage is gone.
    EXPECT_EQ(Application::drawCalls(), 1);
    EXPECT_EQ(Application::stage(), nullptr);
    EXPECT_FALSE(Application::isRunning());
}

TEST(Application, EnvironmentHooksOverrideTheConfiguration)
{
    ScopedEnv frames("YORVANE_FRAMES", "3");
    ScopedEnv step("YORVANE_FIXED_STEP_MS", "16");
    ScopedEnv shot("YORVANE_SCREENSHOT", "/tmp/never-written.png");
    std::vector<int> times;
    ::testing::internal::CaptureStderr();
    // The variables win over the passed config: 3 frames instead of 100 and a step of 16 instead
    // of 10, hence 16, 32 and 48. The screenshot is requested as well, but a headless run reports
    // it as skipped and still ends with exit code 0.
    const int code = Application::run(headless(100), [&] {
        Application::stage()->on(Event::ENTER_FRAME, [&](Event&) { times.push_back(fw::getTimer()); });
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(times, (std::vector<int>{16, 32, 48}));
    EXPECT_NE(err.find("Screenshot \"/tmp/never-written.png\" skipped"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

// A fixed step that is not a whole number from 0 to 1000 milliseconds ends
// the run with exit code 1 before anything starts (a step of a billion
// milliseconds would run the int clock over by the third frame).
TEST(Application, AFixedStepOutOfBoundsIsRefused)
{
    // Covers a value just past the upper bound, a number too large for 64 bits, a negative, a unit
    // suffix and exponent notation. The whole string has to be a plain number: 10ms is refused
    // rather than read as 10.
    for (const char* bad : {"1001", "1000000000", "99999999999999999999", "-5", "10ms", "1e3"}) {
        ScopedEnv step("YORVANE_FIXED_STEP_MS", bad);
        bool started = false;
        ::testing::internal::CaptureStderr();
        const int code = Application::run(headless(3), [&] { started = true; });
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << bad;
        EXPECT_FALSE(started) << bad;
        EXPECT_NE(err.find("YORVANE_FIXED_STEP_MS: expected a whole number of milliseconds from 0 to 1000, got \"" +
                           std::string(bad) + "\""),
                  std::string::npos)
            << err;
        EXPECT_FALSE(Application::isRunning());
    }
    for (const char* good : {"1000", "0"}) {
        ScopedEnv step("YORVANE_FIXED_STEP_MS", good);
        EXPECT_EQ(Application::run(headless(2), [] {}), 0) << good;
    }
}

TEST(Application, WindowEventsReachTheStage)
{
    std::vector<std::string> log;
    const int code = Application::run(headless(50), [&] {
        fw::Stage& stage = *Application::stage();
        stage.on(fw::KeyboardEvent::KEY_DOWN, [&](Event& e) {
            auto& k = static_cast<fw::KeyboardEvent&>(e);
            log.push_back("keyDown " + std::to_string(k.keyCode) + (k.shiftKey ? " shift" : ""));
        });
        stage.on(fw::MouseEvent::MOUSE_DOWN, [&](Event& e) {
            auto& m = static_cast<fw::MouseEvent&>(e);
            log.push_back("mouseDown " + std::to_string(int(m.stageX)) + "," + std::to_string(int(m.stageY)));
        });
        stage.on(Event::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
        stage.on(Event::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });

        // SDL_Event is a union, so it is cleared between events to keep fields of the previous
        // kind from showing through in the next.
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = SDLK_LEFT;
        ev.key.keysym.mod = KMOD_LSHIFT;
        SDL_PushEvent(&ev);
        ev = {};
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = 12;
        ev.button.y = 34;
        SDL_PushEvent(&ev);
        ev = {};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&ev);
    });
    EXPECT_EQ(code, 0);
    // Stops the test before the indexing below if fewer entries arrived. The input comes out in
    // the order it was pushed and ahead of the first frame; the left arrow is reported as key code
    // 37.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "keyDown 37 shift");
    EXPECT_EQ(log[1], "mouseDown 12,34");
    EXPECT_EQ(log[2], "deactivate");
    EXPECT_EQ(log[3], "frame");
}

TEST(Application, FingersBecomeTouchEventsWithSmallStableIds)
{
    std::vector<std::string> log;
    Application::run(headless(3), [&] {
        fw::Stage& stage = *Application::stage();
        for (const std::string* type : {&TouchEvent::TOUCH_BEGIN, &TouchEvent::TOUCH_MOVE, &TouchEvent::TOUCH_END})
            stage.on(*type, [&](Event& e) {
                auto& t = static_cast<TouchEvent&>(e);
                log.push_back(t.type + " " + std::to_string(t.touchPointID) + " " + std::to_string(int(t.stageX)) +
                              "," + std::to_string(int(t.stageY)) + (t.isPrimaryTouchPoint ? " primary" : ""));
            });
        // SDL gives finger positions as fractions of the window, so 0.25 across and 0.5 down
        // become 1200 / 4 = 300 and 660 / 2 = 330 on the stage.
        auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
            SDL_Event ev{};
            ev.type = type;
            ev.tfinger.touchId = 7;
            ev.tfinger.fingerId = id;
            ev.tfinger.x = x;
            ev.tfinger.y = y;
            SDL_PushEvent(&ev);
        };
        finger(SDL_FINGERMOTION, 99, 0, 0); // down before anyone listened: ignored
        finger(SDL_FINGERDOWN, 5000, 0.5f, 0.5f);
        finger(SDL_FINGERDOWN, 6000, 0.25f, 0.5f);
        finger(SDL_FINGERMOTION, 6000, 0.25f, 0.25f);
        finger(SDL_FINGERUP, 5000, 0.5f, 0.5f);
        finger(SDL_FINGERDOWN, 7000, 0, 0); // takes the freed id 0
    });
    const int w = 1200, h = 660;
    // Fingers 5000 and 6000 get ids 0 and 1; lifting 5000 frees 0 for 7000. Primary does not
    // follow from id 0: neither the end of finger 5000 nor the begin of 7000 carries it.
    const std::vector<std::string> expected = {
        "touchBegin 0 " + std::to_string(w / 2) + "," + std::to_string(h / 2) + " primary",
        "touchBegin 1 " + std::to_string(w / 4) + "," + std::to_string(h / 2),
        "touchMove 1 " + std::to_string(w / 4) + "," + std::to_string(h / 4),
        "touchEnd 0 " + std::to_string(w / 2) + "," + std::to_string(h / 2),
        "touchBegin 0 0,0",
    };
    EXPECT_EQ(log, expected);
}

TEST(Application, QuitAndWindowCloseEndTheRun)
{
    int frames = 0;
    EXPECT_EQ(Application::run(headless(50), [&] {
        Application::stage()->on(Event::ENTER_FRAME, [&](Event&) {
            // The second frame is the last: quitting inside a handler prevents a third, and the
            // argument becomes run's return value.
            if (++frames == 2) Application::quit(7);
        });
    }), 7);
    EXPECT_EQ(frames, 2);

    frames = 0;
    EXPECT_EQ(Application::run(headless(50), [&] {
        Application::stage()->on(Event::ENTER_FRAME, [&](Event&) { ++frames; });
        SDL_Event ev{};
        ev.type = SDL_QUIT;
        SDL_PushEvent(&ev);
    }), 0);
    EXPECT_EQ(frames, 0); // closed before the first frame
}

TEST(ApplicationDeathTest, UncaughtErrorsEndTheProcessWithCode1)
{
    // An uncaught error ends the process instead of returning from run, so a child process is
    // needed. The threadsafe style starts the test program afresh for it, which matters when other
    // threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Application::run(headless(5), [] { throw std::runtime_error("Data - Could not load game."); }),
                ::testing::ExitedWithCode(1), "Data - Could not load game\\.(.|\n)*Call stack");
    EXPECT_EXIT(Application::run(headless(5),
                                 [] {
                                     Application::stage()->on(Event::ENTER_FRAME,
                                                              [](Event&) { throw fw::ScriptError("in a frame"); });
                                 }),
                ::testing::ExitedWithCode(1), "in a frame");
}

// Needs a GL 3.3 context (run under xvfb-run); skipped without one.
TEST(DisplayGL, FrameReachesTheScreenshot)
{
    const auto path = (std::filesystem::temp_directory_path() / "fw_display_gl_test.png").string();
    // A picture left by an earlier run could otherwise pass the checks.
    std::filesystem::remove(path);
    WindowConfig c;
    c.maxFrames = 2;
    c.fixedStepMs = 10;
    c.screenshot = path;
    // Starts as true so that a run that fails before the callback also counts as having no GL
    // context and is skipped.
    bool wasHeadless = true;
    ::testing::internal::CaptureStderr();
    const int code = Application::run(c, [&] {
        wasHeadless = Application::isHeadless();
        fw::Sprite& root = *Application::current();
        auto red = std::make_shared<fw::Shape>();
        red->graphics.beginFill(0xFF0000);
        red->graphics.drawRect(100, 100, 200, 100);
        root.addChild(red);

        // Opaque blue with one green pixel at the bottom right. Scaled by 50 it covers 400 to 500
        // across and 100 to 200 down, so 420,120 falls in the first texel and 480,180 in the last.
        auto pic = std::make_shared<fw::BitmapData>(2, 2, true, 0xFF0000FF);
        pic->setPixel32(1, 1, 0xFF00FF00);
        auto bmp = std::make_shared<fw::Bitmap>(pic);
        bmp->x = 400;
        bmp->y = 100;
        bmp->scaleX = bmp->scaleY = 50;
        root.addChild(bmp);

        auto view = std::make_shared<fw::Sprite>();
        view->x = 600;
        view->y = 300;
        // The rectangle drawn is 300 wide and high, but the clip leaves 600 to 650 across and 300
        // to 350 down: 620,320 is inside, while 700,400 would be filled without it.
        view->scrollRect = fw::Rect{0, 0, 50, 50};
        view->graphics.beginFill(0xFFFFFF, 0.5);
        view->graphics.drawRect(0, 0, 300, 300);
        root.addChild(view);
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (wasHeadless) GTEST_SKIP() << "no GL context: " << err;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Application::drawCalls(), 3);
    auto shot = fw::BitmapData::fromFile(path);
    ASSERT_TRUE(shot) << err << fw::BitmapData::lastError();
    EXPECT_EQ(shot->width(), 1200);
    EXPECT_EQ(shot->height(), 660);
    EXPECT_EQ(shot->getPixel32(150, 150), 0xFFFF0000u); // fill
    EXPECT_EQ(shot->getPixel32(50, 50), 0xFF000000u);   // background
    EXPECT_EQ(shot->getPixel32(420, 120), 0xFF0000FFu); // picture, top-left texel
    EXPECT_EQ(shot->getPixel32(480, 180), 0xFF00FF00u); // bottom-right texel
    const uint32_t half = shot->getPixel32(620, 320);   // half-white, inside the clip
    // White at half alpha over black is 255 * 0.5 = 127.5; the margin of 2 allows for rounding in
    // blending.
    EXPECT_NEAR(int(half & 0xFF), 128, 2);
    EXPECT_EQ(shot->getPixel32(700, 400), 0xFF000000u); // clipped away
    std::filesystem::remove(path);
}
