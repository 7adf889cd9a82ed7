// The scripting interface on controls, the mouse, pause flags, the screen
// tolerance, the time scale and random numbers.

#include "../input/InputFixture.h"
#include "engine/behavior/Script.h"
#include "framework/rt/Reflect.h"

using namespace brisane;

namespace {

// Goes through the registry, where arguments and results are dynamic, so null can be passed for a
// number and a null result can be told from an empty text.
fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args = {})
{
    return fw::Registry::get().callStatic("com.brisane.behavior.Script", name, args);
}

class ScriptInput : public InputFixture {
protected:
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    double draw = 0; // what the random source gives
    // Initialised when the test object is built, before SetUp replaces the source, so it holds the
    // one to put back.
    std::function<double()> random = Engine::random;

    void SetUp() override
    {
        InputFixture::SetUp();
        Engine::engine = engine;
        Script::engine = engine.get();
        // Captures this and reads draw at each call, so a test can change the number at any time.
        // The function must be taken out in TearDown, before the object goes.
        Engine::random = [this] { return draw; };
    }
    void TearDown() override
    {
        Script::resetStatics();
        Engine::random = random;
        InputFixture::TearDown();
    }
};

} // namespace

TEST(ScriptInputText, CharFromCharCodeRefusesControlCodes)
{
    struct Case {
        fw::Dynamic code;
        fw::Dynamic text;
    };
    // The samples lie at the edges: 32 to 126 and 160 to 255 give one character, control codes and
    // a null code give an empty text, and 300, beyond one byte, gives null.
    const Case cases[] = {{65, "A"}, {32, " "}, {126, "~"}, {10, ""}, {-1, ""}, {127, ""}, {150, ""}, {159, ""},
                          {fw::Dynamic(), ""}, {160, std::string(1, char(160))}, {255, std::string(1, char(255))},
                          {300, fw::Dynamic()}};
    for (const Case& c : cases) {
        EXPECT_TRUE(Script::charFromCharCode(c.code).sameAs(c.text) ||
                    (c.text.isNull() && Script::charFromCharCode(c.code).isNull()))
            << c.code.toString();
        // Repeated by name, because null and the empty text must stay different there too.
        EXPECT_EQ(byName("charFromCharCode", {c.code}).isNull(), c.text.isNull()) << c.code.toString();
    }
}

TEST_F(ScriptInput, RandomNumbersCoverTheOrderedTruncatedBounds)
{
    struct Case {
        double a, b, r;
        int expected;
    };
    const double top = 0.9999999999999999; // the largest draw below 1
    // Bounds lose their fraction towards zero and may come in either order: -1.5 and 1.5 give -1
    // to 1. The results fit low + floor(r * (high - low + 1)), so for 3 and 1 the largest draw
    // gives 1 + floor(2.99...) = 3, and the upper bound can be reached.
    const Case cases[] = {{5, 5, 0, 5},     {5, 5, top, 5},   {3, 1, 0, 1},   {3, 1, top, 3},  {-1.5, 1.5, 0, -1},
                          {-1.5, 1.5, top, 1}, {2.9, 0.5, 0, 0}, {2.9, 0.5, top, 2}, {0, 1e9, top, 1000000000}};
    for (const Case& c : cases) {
        draw = c.r;
        EXPECT_EQ(Script::randomInt(c.a, c.b), c.expected) << c.a << " " << c.b << " " << c.r;
    }
    draw = 0.5;
    EXPECT_DOUBLE_EQ(Script::randomFloatBetween(2, 2), 2);
    // Half way from 1 to 5 is 1 + 0.5 * 4 = 3, from either end.
    EXPECT_DOUBLE_EQ(Script::randomFloatBetween(1, 5), 3);
    EXPECT_DOUBLE_EQ(Script::randomFloatBetween(5, 1), 3);
    EXPECT_DOUBLE_EQ(byName("randomFloat").toFloat(), 0.5);
}

TEST_F(ScriptInput, MousePositionsInScreenAndSceneUnits)
{
    EXPECT_EQ(Script::getMousePressedX(), 0);
    EXPECT_EQ(Script::getMouseReleasedY(), 0);
    Engine::SCALE = 2;
    // The camera is in real pixels and negative when scrolled. World x is (100 + 400) / 2 = 250
    // and world y (30 + 10) / 2 = 20, while screen x is just 100 / 2 = 50.
    Engine::cameraX = -400;
    Engine::cameraY = -10;
    Input::mouseX = 100;
    Input::mouseY = 30;
    EXPECT_DOUBLE_EQ(Script::getMouseX(), 50);
    EXPECT_DOUBLE_EQ(Script::getMouseWorldX(), 250);
    EXPECT_DOUBLE_EQ(Script::getMouseWorldY(), 20);
    EXPECT_DOUBLE_EQ(byName("getMouseY").toFloat(), 15);

    mouse(fw::MouseEvent::MOUSE_DOWN);
    EXPECT_TRUE(Script::isMouseDown());
    EXPECT_TRUE(Script::isMousePressed());
    EXPECT_FALSE(Script::isMouseReleased());
}

TEST_F(ScriptInput, ControlsAndInternalKeys)
{
    // Controls are tied to key codes first, since the key events below carry only the code.
    define("jump", {32});
    define(Engine::INTERNAL_SHIFT, {16});
    define(Engine::INTERNAL_CTRL, {17});
    keyDown(32);
    keyDown(16);
    EXPECT_TRUE(Script::isKeyDown("jump"));
    EXPECT_TRUE(Script::isKeyPressed("jump"));
    EXPECT_FALSE(Script::isKeyReleased("jump"));
    EXPECT_TRUE(Script::isShiftDown());
    EXPECT_FALSE(Script::isCtrlDown());
    EXPECT_FALSE(Script::isKeyDown("undefined"));
    EXPECT_TRUE(byName("isKeyDown", {"jump"}).asBool());

    // Ends the frame, so the earlier presses no longer count as new and the simulated release
    // stands alone.
    Input::update();
    Script::simulateKeyRelease("jump");
    EXPECT_TRUE(Script::isKeyReleased("jump"));
    EXPECT_FALSE(Script::isKeyDown("jump"));
    Script::simulateKeyPress("undefined"); // nothing
    // An unknown control must not be counted as a press.
    EXPECT_EQ(Input::_pressNum, 0);
}

TEST_F(ScriptInput, ToleranceTruncatesAndFlagsAreSet)
{
    // The order is top, left, bottom, right. Fractions are cut towards zero, so -3.2 becomes -3;
    // rounding down would give -4.
    Script::setOffscreenTolerance(10.7, 0, -3.2, 20);
    EXPECT_EQ(Engine::paddingTop, 10);
    EXPECT_EQ(Engine::paddingLeft, 0);
    EXPECT_EQ(Engine::paddingBottom, -3);
    EXPECT_EQ(Engine::paddingRight, 20);

    Script::pauseAll();
    EXPECT_TRUE(Engine::paused);
    Script::unpauseAll();
    EXPECT_FALSE(Engine::paused);

    // A null passed for a number arrives as 0.
    byName("setTimeScale", {fw::Dynamic()});
    EXPECT_EQ(Engine::timeScale, 0);
    Script::setTimeScale(0.5);
    EXPECT_EQ(Engine::timeScale, 0.5);

    EXPECT_DOUBLE_EQ(Script::getStageWidth(), 640);
    EXPECT_DOUBLE_EQ(Script::getStageHeight(), 480);
}
