/*
 * Feeds key, mouse, wheel, swipe and touch events into the static Input state and checks what its
 * queries and flags answer. Events mark what happened in the current step; Input::update() closes
 * the step, clearing press and release marks while held keys stay held. The usual order is
 * therefore to send events, read the flags, call update() and read again. Swipes work the other
 * way round: an event records a direction, and the next update() turns it into the swiped flags.
 * Because the state is static, tests that need another clock or touch setting rebuild it through
 * FreshInput.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/display/TouchEvent.h"
#include "framework/system/Clock.h"
#include "framework/system/Multitouch.h"
#include "tests/engine/input/InputFixture.h"

using brisane::Engine;
using brisane::Input;

namespace {
class InputTest : public InputFixture {};
} // namespace

TEST_F(InputTest, KeyPressedAndReleasedWithinOneStep)
{
    define("jump", {32});
    // The press and the release are recorded separately from the held state. A tap shorter than a
    // step thus still answers true to both one-step queries, although check() already finds the
    // key up.
    keyDown(32);
    keyUp(32);
    EXPECT_TRUE(Input::pressed("jump"));
    EXPECT_TRUE(Input::released("jump"));
    EXPECT_FALSE(Input::check("jump"));
    Input::update();
    EXPECT_FALSE(Input::pressed("jump"));
    EXPECT_FALSE(Input::released("jump"));
}

TEST_F(InputTest, AutoRepeatCountsOnePressAndHeldKeysSurviveTheStep)
{
    define("left", {37});
    keyDown(37);
    keyDown(37);
    keyDown(37);
    // Three downs of key 37 without an up count as one, because a key that is already held adds
    // neither a press nor a held key.
    EXPECT_EQ(Input::_pressNum, 1);
    EXPECT_EQ(Input::_keyNum, 1);
    Input::update();
    keyDown(37); // still held: no new press
    EXPECT_TRUE(Input::check("left"));
    EXPECT_FALSE(Input::pressed("left"));
    // The queues keep their storage, emptied with -1.
    EXPECT_EQ(Input::_press, (std::vector<int>{-1}));
}

TEST_F(InputTest, CodesAbove7000AreIgnoredExceptForLastKey)
{
    keyDown(7001);
    EXPECT_EQ(Input::lastKey, 7001);
    EXPECT_EQ(Input::_keyNum, 0);
    EXPECT_EQ(Input::_pressNum, 0);
    EXPECT_TRUE(Input::_key.empty());
    keyUp(7001);
    EXPECT_EQ(Input::_releaseNum, 0);

    // 7000 is the highest code the table accepts. The table grows to fit the code, so indices 0 to
    // 7000 need 7001 entries; the refused 7001 above left it empty.
    keyDown(7000);
    EXPECT_TRUE(Input::checkCode(7000));
    EXPECT_EQ(Input::_key.size(), 7001u);
    keyDown(-5); // never a real code: ignored, no table write
    EXPECT_EQ(Input::lastKey, -5);
    EXPECT_EQ(Input::_keyNum, 1);
}

TEST_F(InputTest, AnyKeyControlAndNumericQueries)
{
    // A code of -1 in a binding stands for any key. In "mixed" key 37 stays up, so only the -1
    // entry can make check() true when 65 goes down.
    define("any", {-1});
    define("mixed", {37, -1});
    EXPECT_FALSE(Input::check("any"));
    keyDown(65);
    EXPECT_TRUE(Input::check("any"));
    EXPECT_TRUE(Input::pressed("any"));
    EXPECT_TRUE(Input::check("mixed"));
    EXPECT_TRUE(Input::check(fw::Dynamic(-1)));
    EXPECT_TRUE(Input::check(fw::Dynamic(65)));
    // Queries also take a bare key code instead of a control name, and a float such as 65.0 finds
    // the same key as the integer 65.
    EXPECT_TRUE(Input::pressed(fw::Dynamic(65.0)));
    EXPECT_FALSE(Input::check(fw::Dynamic(66)));
    EXPECT_FALSE(Input::check(fw::Dynamic(100000))); // outside the table
    Input::update();
    EXPECT_TRUE(Input::check("any"));
    EXPECT_FALSE(Input::pressed("any"));
    // Names without a binding, or with an empty one, answer false.
    define("empty", {});
    for (const char* name : {"nothing", "empty"}) {
        EXPECT_FALSE(Input::check(name));
        EXPECT_FALSE(Input::pressed(name));
        EXPECT_FALSE(Input::released(name));
    }
}

TEST_F(InputTest, KeyUpOfAKeyNotHeldRecordsNoRelease)
{
    keyUp(40);
    EXPECT_EQ(Input::_releaseNum, 0);
    EXPECT_FALSE(Input::released(fw::Dynamic(40)));
}

TEST_F(InputTest, TypedTextKeepsAtMost101Characters)
{
    keyDown(8); // backspace on an empty buffer
    EXPECT_EQ(Input::keyString, "");
    // Codes 72, 73, 32, 48 and 57 append "H", "I", a space, "0" and "9". Codes 186 and 13 add no
    // character, so the next backspace removes the "9".
    for (int code : {72, 73, 32, 48, 57, 186, 13}) keyDown(code);
    EXPECT_EQ(Input::keyString, "HI 09");
    keyDown(8);
    EXPECT_EQ(Input::keyString, "HI 0");

    // 100 characters plus "B" make 101, which still fits, so nothing is cut off.
    Input::keyString = std::string(100, 'x');
    keyDown(66);
    EXPECT_EQ(Input::keyString, std::string(100, 'x').append("B"));
    // Here the buffer already holds 101 characters. Adding "A" would make 102, so the oldest one,
    // the "y", drops off the front.
    Input::keyString = "y" + std::string(100, 'x');
    keyDown(65);
    EXPECT_EQ(Input::keyString, std::string(100, 'x').append("A"));
}

TEST_F(InputTest, SimulatedPressesActLikeTheControlsFirstKey)
{
    define("fire", {32, 17});
    // Of the two bound codes, 32 is the one simulated. The press runs through the typed text as
    // well, which is why keyString gains a space.
    Input::simulateKeyPress("fire");
    EXPECT_EQ(Input::keyString, " ");
    EXPECT_EQ(Input::lastKey, 32);
    EXPECT_TRUE(Input::pressed("fire"));
    EXPECT_TRUE(Input::check(fw::Dynamic(32)));
    Input::simulateKeyRelease("fire");
    EXPECT_TRUE(Input::released("fire"));
    EXPECT_FALSE(Input::check("fire"));

    // A binding with no codes is not the same as a missing one: its simulated press uses code 0,
    // which also becomes lastKey.
    define("none", {});
    Input::simulateKeyPress("none");
    EXPECT_TRUE(Input::pressed(fw::Dynamic(0)));

    // A name without a binding, or an any-key first code, does nothing.
    Input::update();
    define("anyKey", {-1});
    Input::simulateKeyPress("undefined");
    Input::simulateKeyPress("anyKey");
    Input::simulateKeyRelease("undefined");
    EXPECT_EQ(Input::_pressNum, 0);
    EXPECT_EQ(Input::_releaseNum, 0);
    // Still the 0 left by the press of "none". update() does not reset lastKey, and the calls
    // since then did not change it.
    EXPECT_EQ(Input::lastKey, 0);
}

TEST_F(InputTest, EnableRunsOnceAndWaitsForTheStage)
{
    keyDown(65);
    EXPECT_EQ(Input::_keyNum, 1); // one listener: a second enable added nothing
    Input::enable();
    keyDown(66);
    EXPECT_EQ(Input::_keyNum, 2);
    EXPECT_EQ(Input::swipeDirection, -1);

    // Without a stage enable() leaves _enabled false, so a later call can still do the work once a
    // stage exists. The engine's update hook is set all the same.
    Input::resetStatics();
    Engine::stage = nullptr;
    Input::enable();
    EXPECT_FALSE(Input::_enabled);
    EXPECT_TRUE(bool(Engine::inputUpdate));
}

TEST_F(InputTest, MouseButtonsKeepDownUpAndOneStepFlags)
{
    // The members are references to Input's static flags, so each check reads the value as it is
    // after the latest event, not a copy taken when the table was built.
    struct Button {
        const char *down, *up;
        bool &isDown, &isUp, &pressed, &released;
    };
    const Button buttons[] = {
        {"mouseDown", "mouseUp", Input::mouseDown, Input::mouseUp, Input::mousePressed, Input::mouseReleased},
        {"rightMouseDown", "rightMouseUp", Input::rightMouseDown, Input::rightMouseUp, Input::rightMousePressed,
         Input::rightMouseReleased},
        {"middleMouseDown", "middleMouseUp", Input::middleMouseDown, Input::middleMouseUp,
         Input::middleMousePressed, Input::middleMouseReleased},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.down);
        // An up without a down still counts as a release.
        mouse(b.up);
        EXPECT_TRUE(b.released);
        EXPECT_TRUE(b.isUp);
        Input::update();
        EXPECT_FALSE(b.released);

        // Press and release in one step.
        mouse(b.down);
        mouse(b.up);
        EXPECT_TRUE(b.pressed);
        EXPECT_TRUE(b.released);
        EXPECT_FALSE(b.isDown);
        EXPECT_TRUE(b.isUp);
        Input::update();

        // A second down without an up is no new press.
        mouse(b.down);
        // Ends the step of the first down, which clears its pressed flag. Without this the flag
        // would still be true below and would say nothing about the second down.
        Input::update();
        mouse(b.down);
        EXPECT_FALSE(b.pressed);
        EXPECT_TRUE(b.isDown);
        mouse(b.up);
        Input::update();
    }
}

TEST_F(InputTest, WheelDeltaLastsOneStep)
{
    mouse("mouseWheel", -3);
    EXPECT_TRUE(Input::mouseWheel);
    EXPECT_EQ(Input::mouseWheelDelta, -3);
    Input::update();
    EXPECT_EQ(Input::mouseWheelDelta, 0);
    // update() zeroes the delta but leaves this flag set, so the flag alone does not tell whether
    // the wheel turned in the present step.
    EXPECT_TRUE(Input::mouseWheel);
}

TEST_F(InputTest, MousePositionTakesOutScreenOffsetAndScale)
{
    // The offset is subtracted before dividing by the scale: x is (300 - 100) / 2 = 100 and y is
    // (80 - 0) / 2 = 40.
    Engine::screenOffsetX = 100;
    Engine::screenOffsetY = 0;
    Engine::screenScaleX = Engine::screenScaleY = 2;
    stage->setMousePosition(300, 80);
    EXPECT_EQ(Input::mouseX, 0); // only the step's update reads it
    Input::update();
    EXPECT_EQ(Input::mouseX, 100);
    EXPECT_EQ(Input::mouseY, 40);

    // Before the screen is set up (scale 0) the position is not scaled.
    Engine::screenScaleX = Engine::screenScaleY = 0;
    // The offset is still taken out when the division is skipped: x is 300 - 100 = 200, and y
    // stays 80.
    Input::update();
    EXPECT_EQ(Input::mouseX, 200);
    EXPECT_EQ(Input::mouseY, 80);
}

TEST_F(InputTest, SwipesFavourVerticalAndLastOneStep)
{
    // Directions are 0 left, 1 right, 2 up and 3 down. A horizontal one needs dx to be larger in
    // size than dy, so the ties (10, -10) and (-4, -4) give up. With both at zero the answer is
    // also up.
    const struct {
        double dx, dy;
        int direction;
    } cases[] = {{10, -10, 2}, {-5, 2, 0}, {0, 0, 2}, {3, 1, 1}, {0, 5, 3}, {-4, -4, 2}};
    for (const auto& c : cases) {
        Input::onSwipe(c.dx, c.dy);
        EXPECT_EQ(Input::swipeDirection, c.direction) << c.dx << "," << c.dy;
    }
    Input::onSwipe(-9, 1); // two swipes in one step: the later one counts
    Input::onSwipe(9, 1);
    // Moves the recorded direction into the matching flag and sets swipeDirection back to -1. The
    // flag then lives until the following update().
    Input::update();
    EXPECT_TRUE(Input::swipedRight);
    EXPECT_FALSE(Input::swipedLeft);
    EXPECT_EQ(Input::swipeDirection, -1);
    Input::update();
    EXPECT_FALSE(Input::swipedRight);
}

using fw::TouchEvent;

TEST_F(InputTest, TouchPointsAreCountedOncePerPoint)
{
    // Both events are held by shared pointers because Input keeps the event object itself. The
    // move takes the place of the begin under key "4", so the count stays at 1 while the stored
    // event changes.
    auto begin = std::make_shared<TouchEvent>("touchBegin", 4);
    auto move = std::make_shared<TouchEvent>("touchMove", 4);
    Input::onTouchBegin(*begin);
    Input::onTouchMove(*move);
    EXPECT_EQ(Input::numTouches, 1);
    EXPECT_TRUE(Input::multiTouchPoints->get("4").sameAs(fw::Dynamic(move)));

    // An end or move of a point that never began changes nothing.
    TouchEvent stray("touchEnd", 9);
    Input::onTouchEnd(stray);
    TouchEvent strayMove("touchMove", 9);
    Input::onTouchMove(strayMove);
    EXPECT_EQ(Input::numTouches, 1);
    EXPECT_FALSE(Input::multiTouchPoints->exists("9"));

    TouchEvent end("touchEnd", 4); // a stack event is never kept
    Input::onTouchEnd(end);
    EXPECT_EQ(Input::numTouches, 0);
    EXPECT_EQ(Input::multiTouchPoints->size(), 0u);
}

namespace {
// A stage of its own with Input enabled on it, with or without touch support.
struct FreshInput {
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(640, 480);
    // Time in milliseconds as Input sees it. Tests raise it by hand between a press and its
    // release to set how long a gesture took.
    int ms = 1000;
    // The time source that was active before, handed back by setSource and put back by the
    // destructor.
    std::function<int()> clock;
    explicit FreshInput(bool touch)
    {
        // The lambda holds this object's address, so a FreshInput must stay where it was built for
        // as long as its clock is in use.
        clock = fw::Clock::setSource([this] { return ms; });
        Input::resetStatics();
        // Touch support and the stage must both be set before enable(), which decides there
        // whether to install touch handlers and on which stage to listen.
        fw::Multitouch::overrideSupport(touch);
        Engine::stage = stage.get();
        Input::enable();
    }
    ~FreshInput()
    {
        // An empty optional ends the override, so later tests see the platform's own answer again.
        fw::Multitouch::overrideSupport(std::nullopt);
        fw::Clock::setSource(clock);
    }
    void touch(const std::string& type, int id, double x, double y)
    {
        // Shared ownership matters here: a begin or move event stays in multiTouchPoints after
        // this method returns.
        auto e = std::make_shared<TouchEvent>(type, id, x, y);
        stage->dispatchEvent(*e);
    }
    void mouse(const std::string& type, double x, double y)
    {
        fw::MouseEvent e(type, x, y);
        stage->dispatchEvent(e);
    }
};
} // namespace

TEST_F(InputTest, TouchHandlersAreInstalledOnlyWhereThePlatformReportsTouch)
{
    {
        // The inner block ends this object's life first, so its clock and touch override are
        // undone before the second FreshInput sets its own.
        FreshInput input(false);
        EXPECT_FALSE(Input::multiTouchEnabled);
        input.touch(TouchEvent::TOUCH_BEGIN, 2, 10, 10);
        EXPECT_EQ(Input::numTouches, 0);
        EXPECT_EQ(Input::multiTouchPoints, nullptr);
    }
    FreshInput input(true);
    EXPECT_TRUE(Input::multiTouchEnabled);
    ASSERT_TRUE(Input::multiTouchPoints);
    input.touch(TouchEvent::TOUCH_BEGIN, 2, 10, 10);
    input.touch(TouchEvent::TOUCH_BEGIN, 3, 50, 10);
    input.touch(TouchEvent::TOUCH_MOVE, 3, 60, 10);
    EXPECT_EQ(Input::numTouches, 2);
    // Point 3 began at x 50 and moved to 60. The map holds its latest event, so the newer position
    // is read.
    EXPECT_DOUBLE_EQ(Input::multiTouchPoints->get("3").field("stageX").toFloat(), 60);
    input.touch(TouchEvent::TOUCH_END, 2, 10, 10);
    EXPECT_EQ(Input::numTouches, 1);
    EXPECT_FALSE(Input::multiTouchPoints->exists("2"));
}

TEST_F(InputTest, FingerAndMouseSwipesReachTheSwipeFlags)
{
    FreshInput input(true);
    struct Case {
        bool touch;
        double dx, dy;
        int ms;
        int direction; // -1: no swipe
    };
    // Each gesture starts at (300, 200) and ends dx, dy away after ms milliseconds. A distance of
    // 80 in 100 ms counts for finger and mouse alike, with the small sideways drift of 10 ignored.
    const Case cases[] = {
        {true, 0, -80, 100, 2},  {true, 0, 80, 100, 3},   {true, -80, 10, 100, 0}, {false, 80, -10, 100, 1},
        {true, 10, 10, 100, -1}, // too short
        {false, 200, 0, 2000, -1}, // too slow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.touch ? " finger" : " mouse"));
        if (c.touch) input.touch(TouchEvent::TOUCH_BEGIN, 1, 300, 200);
        else input.mouse(fw::MouseEvent::MOUSE_DOWN, 300, 200);
        input.ms += c.ms;
        if (c.touch) input.touch(TouchEvent::TOUCH_END, 1, 300 + c.dx, 200 + c.dy);
        else input.mouse(fw::MouseEvent::MOUSE_UP, 300 + c.dx, 200 + c.dy);
        // Must be read before update(), which resets the direction. For the rejected gestures it
        // is -1, and all four flags below must then be false.
        EXPECT_EQ(Input::swipeDirection, c.direction);
        Input::update();
        EXPECT_EQ(Input::swipedUp, c.direction == 2);
        EXPECT_EQ(Input::swipedDown, c.direction == 3);
        EXPECT_EQ(Input::swipedLeft, c.direction == 0);
        EXPECT_EQ(Input::swipedRight, c.direction == 1);
    }

    // The mouse events a platform makes up from a finger do not count again:
    // the finger's swipe is the one reported.
    input.mouse(fw::MouseEvent::MOUSE_DOWN, 300, 200);
    input.touch(TouchEvent::TOUCH_BEGIN, 4, 300, 200);
    input.ms += 50;
    input.mouse(fw::MouseEvent::MOUSE_UP, 200, 200);
    // The mouse went 100 to the left in 50 ms, farther and quicker than the mouse swipe accepted
    // above, yet nothing is recorded while finger 4 is down.
    EXPECT_EQ(Input::swipeDirection, -1);
    input.touch(TouchEvent::TOUCH_END, 4, 300, 300);
    EXPECT_EQ(Input::swipeDirection, 3);
}

TEST_F(InputTest, StaticsAreReadableButNotWritableByName)
{
    auto& r = fw::Registry::get();
    define("up", {38});
    keyDown(38);
    const fw::Dynamic up[] = {fw::Dynamic("up")};
    EXPECT_TRUE(r.callStatic("com.brisane.Input", "check", up).asBool());
    EXPECT_EQ(r.getStatic("com.brisane.Input", "lastKey").asInt(), 38);
    EXPECT_EQ(r.getStatic("com.brisane.Input", "_press").asArray()->size(), 1u);
    // A constant that is not registered reads as null by name instead of raising an error.
    EXPECT_TRUE(r.getStatic("com.brisane.Input", "kKeyStringMax").isNull());
    EXPECT_TRUE(r.getStatic("com.brisane.Input", "_control").sameAs(fw::Dynamic(Input::getControlMap())));
    // The value 7 stands at indices 1 and 2, and the first match is the answer. A value not in the
    // list gives -1, as the direct call shows.
    const fw::Dynamic list[] = {fw::Dynamic(fw::newArray({5, 7, 7})), fw::Dynamic(7)};
    EXPECT_EQ(r.callStatic("com.brisane.Input", "indexOf", list).asInt(), 1);
    EXPECT_EQ(Input::indexOf({5, 7}, 9), -1);

    const fw::ClassInfo* input = r.find("com.brisane.Input");
    ASSERT_NE(input, nullptr);
    const fw::StaticInfo* lastKey = input->findStatic("lastKey");
    ASSERT_NE(lastKey, nullptr);
    // An empty setter is what makes the static read-only through reflection; C++ code can still
    // assign it directly.
    EXPECT_FALSE(bool(lastKey->set));
}
