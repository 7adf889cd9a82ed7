/*
 * Feeds SDL virtual joysticks through pump() and checks the JoystickEvents that reach a
 * dispatcher. The fixture records four event types into seen; tests attach pads, clear the record,
 * then change inputs and pump before looking at it. Device numbers and held inputs must stay
 * consistent when pads come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/system/JoystickEvent.h"
#include "tests/framework/system/VirtualPad.h"

namespace {

struct Seen {
    std::string type;
    int device, id;
    double x, y;
    std::vector<double> axis;
};

class GamepadTest : public testing::Test {
protected:
    // Declared before pads, so the variable is in place when SetUp creates them and, as members
    // are destroyed in reverse, still there when they go.
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    std::shared_ptr<fw::EventDispatcher> target = std::make_shared<fw::EventDispatcher>();
    std::unique_ptr<VirtualPads> pads;
    std::vector<Seen> seen;

    void SetUp() override
    {
        for (const auto& type : {fw::JoystickEvent::AXIS_MOVE, fw::JoystickEvent::HAT_MOVE,
                                 fw::JoystickEvent::BUTTON_DOWN, fw::JoystickEvent::BUTTON_UP}) {
            target->on(type, [this](fw::Event& ev) {
                auto& e = dynamic_cast<fw::JoystickEvent&>(ev);
                seen.push_back({e.type, e.device, e.id, e.x, e.y, e.axis});
            });
        }
        pads = std::make_unique<VirtualPads>(*target);
        if (!pads->ok()) GTEST_SKIP() << "no SDL joystick support: " << SDL_GetError();
    }
};

} // namespace

TEST_F(GamepadTest, ButtonsAndAxesBecomeEventsOfThePadsDevice)
{
    SDL_Joystick* pad = pads->attach();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(fw::Gamepad::count(), 1);
    // Drops anything recorded while attaching, so the counts below cover the test's own input.
    seen.clear();

    SDL_JoystickSetVirtualButton(pad, 3, 1);
    pads->pump();
    SDL_JoystickSetVirtualAxis(pad, 1, -32768);
    pads->pump();
    SDL_JoystickSetVirtualButton(pad, 3, 0);
    pads->pump();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, "buttonDown");
    EXPECT_EQ(seen[0].device, 0);
    EXPECT_EQ(seen[0].id, 3);
    EXPECT_EQ(seen[1].type, "axisMove");
    EXPECT_EQ(seen[1].id, 1);
    // Raw -32768 is scaled to -1. An axis event carries the state of all six axes, with id naming
    // the one that moved.
    EXPECT_EQ(seen[1].axis, (std::vector<double>{0, -1, 0, 0, 0, 0}));
    EXPECT_EQ(seen[2].type, "buttonUp");
}

TEST_F(GamepadTest, DpadIsOneHatAndADiagonalMoveIsOneEvent)
{
    SDL_Joystick* pad = pads->attach();
    ASSERT_NE(pad, nullptr);
    seen.clear();

    VirtualPads::dpad(pad, -1, -1);
    pads->pump();
    // Both directions flip at once, from -1,-1 to 1,1, yet one event with the final position is
    // expected, not one per direction.
    VirtualPads::dpad(pad, 1, 1);
    pads->pump();
    VirtualPads::dpad(pad, 1, 0);
    pads->pump();

    ASSERT_EQ(seen.size(), 3u);
    for (const auto& s : seen) {
        EXPECT_EQ(s.type, "hatMove");
        EXPECT_EQ(s.id, 0);
    }
    EXPECT_EQ(seen[0].x, -1);
    EXPECT_EQ(seen[0].y, -1);
    EXPECT_EQ(seen[1].x, 1);
    EXPECT_EQ(seen[1].y, 1);
    EXPECT_EQ(seen[2].x, 1);
    EXPECT_EQ(seen[2].y, 0);
}

TEST_F(GamepadTest, UnpluggingReleasesHeldInputsAndFreesTheDeviceNumber)
{
    SDL_Joystick* first = pads->attach();
    SDL_Joystick* second = pads->attach();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    SDL_JoystickSetVirtualButton(second, 0, 1);
    pads->pump();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().device, 1);

    seen.clear();
    // Button 0 of this pad is still held, so detaching has to produce its buttonUp, still under
    // device 1, without a further pump from the test.
    pads->detach(second);
    EXPECT_EQ(fw::Gamepad::count(), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "buttonUp");
    EXPECT_EQ(seen[0].device, 1);

    // Device 0 is taken by the first pad: the next pad gets 1 again.
    SDL_Joystick* third = pads->attach();
    ASSERT_NE(third, nullptr);
    seen.clear();
    SDL_JoystickSetVirtualButton(third, 2, 1);
    pads->pump();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].device, 1);
}
