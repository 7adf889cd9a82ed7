// The engine listener lists that Input calls itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"
#include "framework/system/JoystickEvent.h"
#include "tests/engine/input/InputFixture.h"

using brisane::Engine;
using brisane::Input;

namespace {

// Records listener calls as text in one shared list, so a test can check their order across
// several listeners as well as their number.
class InputListenersTest : public InputFixture {
protected:
    std::vector<std::string> calls;

    void SetUp() override
    {
        InputFixture::SetUp();
        // Made after the base SetUp, which resets Engine's statics. The map of key listeners is
        // created here because a test adds an entry to it.
        Engine::engine = std::make_shared<Engine>();
        Engine::engine->whenKeyPressedListeners = fw::newStringMap();
        Input::enableJoystick();
    }
    // A listener that records "<tag>:<first argument>" and the argument count.
    fw::Dynamic recorder(const std::string& tag)
    {
        return fw::fn([this, tag](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            // The first argument is noted only if more follow and it is text or a bool. A key
            // listener's record is thus "down:/2", and a swipe listener with its single argument
            // gives "swipe:/1".
            std::string first = a.size() > 1 && a[0].isString() ? a[0].asString() : a.size() > 1 && a[0].isBool() ? a[0].toString() : "";
            calls.push_back(tag + ":" + first + "/" + std::to_string(a.size()));
            return {};
        });
    }
    void pad(const std::string& type, int id, double x = 0, double y = 0)
    {
        auto e = std::make_shared<fw::JoystickEvent>(type, 0, id);
        e->x = x;
        e->y = y;
        stage->dispatchEvent(*e);
    }
};

} // namespace

// Three downs of one key call the listener three times but count as one press. Likewise both
// key-ups are heard, yet only that of the held key 65 counts as a release.
TEST_F(InputListenersTest, AutoRepeatCallsAnyKeyListenersForEveryRepeat)
{
    auto& e = *Engine::engine;
    e.whenAnyKeyPressedListeners = fw::newArray({recorder("down")});
    e.whenAnyKeyReleasedListeners = fw::newArray({recorder("up")});
    keyDown(65);
    keyDown(65);
    keyDown(65);
    keyUp(65);
    keyUp(66); // not held: no release, but the listeners hear it
    keyDown(7001); // ignored codes call nobody
    EXPECT_EQ(calls, (std::vector<std::string>{"down:/2", "down:/2", "down:/2", "up:/2", "up:/2"}));
    EXPECT_EQ(Input::_pressNum, 1);
    EXPECT_EQ(Input::_releaseNum, 1);
}

// An error thrown by one listener is traced and does not keep the next in the list from running.
TEST_F(InputListenersTest, ListenerTextErrorsAreTracedAndTheWalkGoesOn)
{
    auto& e = *Engine::engine;
    e.whenAnyKeyPressedListeners = fw::newArray(
        {fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic { throw fw::ScriptError("boom"); }), recorder("next")});
    fw::TraceCapture traces;
    keyDown(32);
    EXPECT_TRUE(traces.contains("boom"));
    EXPECT_EQ(calls.size(), 1u);
}

// Until keyPollOccurred is set, a simulated press reaches no listener. Afterwards the listener
// gets false for the release and true for the press.
TEST_F(InputListenersTest, SimulatedPressesCallKeyStateListenersOnlyAfterThePoll)
{
    define("fire", {32});
    auto& e = *Engine::engine;
    e.whenKeyPressedListeners->set("fire", fw::newArray({recorder("fire")}));
    Input::simulateKeyPress("fire");
    EXPECT_TRUE(calls.empty());
    e.keyPollOccurred = true;
    Input::simulateKeyRelease("fire");
    Input::simulateKeyPress("fire");
    EXPECT_EQ(calls, (std::vector<std::string>{"fire:false/3", "fire:true/3"}));
}

TEST_F(InputListenersTest, GamepadInputsReachAnyGamepadListenersInOrder)
{
    auto& e = *Engine::engine;
    e.whenAnyGamepadPressedListeners = fw::newArray({recorder("+")});
    e.whenAnyGamepadReleasedListeners = fw::newArray({recorder("-")});
    pad("hatMove", 0, -1, -1);
    // Drops the presses of the first move, leaving only the jump to the opposite corner: x before
    // y, and release before press on each.
    calls.clear();
    pad("hatMove", 0, 1, 1);
    pad("buttonDown", 7); // no mapping: the listeners still hear it
    EXPECT_EQ(calls, (std::vector<std::string>{"-:0, left hat/2", "+:0, right hat/2", "-:0, up hat/2",
                                               "+:0, down hat/2", "+:0, 7/2"}));
}

// The release names the end that was left and the press the new one. Neither needs a mapping to be
// heard.
TEST_F(InputListenersTest, AxisFlipCallsReleaseThenPress)
{
    auto& e = *Engine::engine;
    e.whenAnyGamepadPressedListeners = fw::newArray({recorder("+")});
    e.whenAnyGamepadReleasedListeners = fw::newArray({recorder("-")});
    auto axis = std::make_shared<fw::JoystickEvent>("axisMove", 0, 1);
    axis->axis = {0, 0.5};
    stage->dispatchEvent(*axis);
    axis->axis = {0, -0.5};
    stage->dispatchEvent(*axis);
    EXPECT_EQ(calls, (std::vector<std::string>{"+:0, +axis 1/2", "-:0, +axis 1/2", "+:0, -axis 1/2"}));
}

TEST_F(InputListenersTest, SwipeListenersHearEachSwipeOnce)
{
    auto& e = *Engine::engine;
    e.whenSwipedListeners = fw::newArray({recorder("swipe")});
    Input::onSwipe(0, 4);
    // The first update reports the swipe; the second must not report it again.
    Input::update();
    Input::update();
    EXPECT_EQ(calls, (std::vector<std::string>{"swipe:/1"}));

    // A quick drag across the stage is a swipe.
    fw::MouseEvent down(fw::MouseEvent::MOUSE_DOWN, 100, 100), up(fw::MouseEvent::MOUSE_UP, 20, 110);
    stage->dispatchEvent(down);
    stage->dispatchEvent(up);
    Input::update();
    EXPECT_TRUE(Input::swipedLeft);
    EXPECT_EQ(calls, (std::vector<std::string>{"swipe:/1", "swipe:/1"}));
}
