/*
 * Puts on-screen sticks on a stage, sends them mouse events or direct touch calls, and checks knob
 * position, distance, direction and visibility. Sticks live in a static map under their ID, and
 * the static Joystick calls look them up there. StickImages supplies bitmaps of known size, from
 * which the radii and all expected pixel positions follow. The fixture resets the static state
 * before and after each test, since sticks and engine settings would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/input/Joystick.h"
#include "framework/display/BitmapData.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Stage.h"
#include "framework/rt/Object.h"
#include "framework/system/Assets.h"

using brisane::Engine;
using brisane::Joystick;

namespace {

// Ring 120 pixels wide, knob 40: outer radius 60, the knob travels 20.
class StickImages : public fw::AssetLibrary {
public:
    // The image IDs in the order they were requested. A new stick asks for its ring first and its
    // knob last, so front() and back() tell which files were chosen.
    std::vector<std::string> asked;
    bool exists(const std::string& id, std::optional<fw::AssetType>) const override { return size(id) > 0; }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override
    {
        // The interface makes this method const, so recording the request needs the cast. It is
        // valid because the fixture creates the object as non-const.
        const_cast<StickImages*>(this)->asked.push_back(id);
        int s = size(id);
        return s ? std::make_shared<fw::BitmapData>(s, s) : nullptr;
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }

private:
    static int size(const std::string& id)
    {
        // Only the start of the name is compared, so variants such as "@2x" and "@4x" get the same
        // size and the radii do not depend on the scale.
        if (id.rfind("assets/data/outer-joystick", 0) == 0) return 120;
        if (id.rfind("assets/data/inner-joystick", 0) == 0) return 40;
        return 0;
    }
};

class JoystickTest : public testing::Test {
protected:
    std::shared_ptr<fw::Stage> stage = std::make_shared<fw::Stage>(640, 480);
    std::shared_ptr<StickImages> images = std::make_shared<StickImages>();

    void SetUp() override
    {
        // The resets come first so that they cannot undo the stage and scale set below.
        Engine::resetStatics();
        Joystick::resetStatics();
        Engine::stage = stage.get();
        Engine::screenScaleX = Engine::screenScaleY = 1;
        fw::Assets::registerLibrary("default", images);
    }
    void TearDown() override
    {
        fw::Assets::reset();
        Joystick::resetStatics();
        Engine::resetStatics();
    }
    void mouse(const std::string& type, double x, double y)
    {
        fw::MouseEvent e(type, x, y);
        stage->dispatchEvent(e);
    }
};

} // namespace

TEST_F(JoystickTest, FixedCentreFollowsTouchesInsideItsRing)
{
    Joystick::addJoystick(1, 100, 100);
    auto j = Joystick::get(1);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->outerRadius, 60);
    EXPECT_EQ(j->innerRadius, 40);
    // The image is placed by its top-left corner: centre 100 minus outer radius 60.
    EXPECT_EQ(j->outerImage->x, 40);

    // The touch is 10 right of the centre. With a travel of 20 the distance is 10 / 20 = 0.5, and
    // the direction straight right is reported as 360, not 0. The knob is 40 wide, so its left
    // edge lies at 110 - 20 = 90.
    mouse("mouseDown", 110, 100);
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1), 0.5);
    EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), 360, 1e-6);
    EXPECT_EQ(j->innerImage->x, 90); // knob centred under the touch

    mouse("mouseMove", 100, 50); // 50 above: the knob stops 20 above the centre
    EXPECT_DOUBLE_EQ(j->joystickDistance, 1);
    EXPECT_NEAR(j->joystickDirection, 270, 1e-6);
    EXPECT_NEAR(j->innerImage->y + 20, 80, 1e-9);

    mouse("mouseUp", 100, 50);
    EXPECT_FALSE(j->isPressed);
    EXPECT_EQ(j->joystickDistance, 0);
    EXPECT_EQ(j->innerImage->y, 80); // back in the middle

    mouse("mouseDown", 161, 100); // 61 away: outside the ring
    EXPECT_FALSE(j->isPressed);
}

TEST_F(JoystickTest, SticksSideBySideAndSecondTouches)
{
    Joystick::addJoystick(1, 100, 100);
    Joystick::addJoystick(2, 300, 100);
    // The default direction is what the stick returns to on release, so it is set to a value that
    // differs from that of the touch below.
    Joystick::setDefaultDirection(2, 90);
    mouse("mouseDown", 100, 100);
    EXPECT_TRUE(Joystick::isJoystickPressed(1));
    EXPECT_FALSE(Joystick::isJoystickPressed(2));

    auto j = Joystick::get(2);
    // Direct calls give each touch its own ID. The first one, 5, owns the stick until it ends, so
    // the end of touch 6 must leave the stick pressed.
    j->onBegin(310, 100, 5);
    j->onBegin(300, 90, 6); // a second touch is ignored
    EXPECT_EQ(j->joystickTouchID, 5);
    j->onEnd(300, 90, 6);
    EXPECT_TRUE(j->isPressed);
    j->onEnd(310, 100, 5);
    EXPECT_FALSE(j->isPressed);
    EXPECT_EQ(j->joystickDirection, 90); // the default, not the last direction
}

TEST_F(JoystickTest, ShowWherePressedCentresUnderATouchInItsRegion)
{
    // Region values are given unscaled. On screen the corner lies at 10 * 2 + 5 = 25 and 20 * 2 +
    // 7 = 47, while the getters return the plain 10, 20, 30 and 40.
    Engine::SCALE = 2;
    Engine::screenOffsetX = 5;
    Engine::screenOffsetY = 7;
    Joystick::addJoystick(3, 0, 0, Joystick::showWherePressed, 10, 20, 30, 40, true);
    auto j = Joystick::get(3);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(images->asked.back(), "assets/data/inner-joystick@2x.png");
    EXPECT_FALSE(j->outerImage->visible);
    for (int which = 1; which <= 4; ++which)
        EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(3, which), 10.0 * which) << which;

    mouse("mouseDown", 24, 39); // just left of the region (x starts at 25)
    EXPECT_FALSE(j->isPressed);
    mouse("mouseDown", 25, 47); // its top-left corner: edges belong to it
    EXPECT_TRUE(j->isPressed);
    EXPECT_TRUE(j->outerImage->visible);
    // The pressed point becomes the centre, turned back into unscaled units: (25 - 5) / 2 = 10 and
    // (47 - 7) / 2 = 20.
    EXPECT_EQ(Joystick::getJoystickCenter(3), 10);
    EXPECT_EQ(Joystick::getJoystickCenter(3, false), 20);
    mouse("mouseUp", 25, 47);
    EXPECT_FALSE(j->outerImage->visible);

    Joystick::setTouchRegionForRJ(3, 1, 2, 3, 4);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(3, 2), 2);
}

TEST_F(JoystickTest, ImageScaleRadiusAndAlphaSettings)
{
    Engine::SCALE = 3;
    Joystick::addJoystick(1, 10, 10);
    // Scale 3 has no image set of its own here and takes the "@4x" one.
    EXPECT_EQ(images->asked.front(), "assets/data/outer-joystick@4x.png");
    auto j = Joystick::get(1);

    Joystick::setJoystickRadius(1, 20); // 60 pixels: the present outer radius
    EXPECT_EQ(j->outerRadius, 60);
    EXPECT_EQ(j->innerRadius, 40);
    // Radii are returned in unscaled units, so 40 and 60 pixels are divided by 3. The default asks
    // for the inner radius, false for the outer one.
    EXPECT_EQ(Joystick::getJoystickRadius(1), 40.0 / 3);
    EXPECT_EQ(Joystick::getJoystickRadius(1, false), 20);

    Joystick::setJoystickAlpha(1, true, 0.5);
    Joystick::setJoystickAlpha(1, false, 0.25, false);
    EXPECT_EQ(j->outerImage->alpha, 0.5);
    EXPECT_EQ(j->innerImage->alpha, 1); // a pressed opacity waits for a press
    // The centre (10, 10) lies at pixel (30, 30) under scale 3, so this touch hits the stick and
    // brings in the pressed opacity.
    j->onBegin(30, 30, 0);
    EXPECT_EQ(j->innerImage->alpha, 0.25);

    // A missing image keeps the old one.
    Joystick::setJoystickImage(1, true, "nothing");
    EXPECT_EQ(j->outerRadius, 60);
}

TEST_F(JoystickTest, UnknownIDsDoNothing)
{
    // Asked before a stick has been added, so the lookup must also cope with that state.
    EXPECT_FALSE(Joystick::isJoystickPressed(9));
    Joystick::addJoystick(1, 0, 0);
    Joystick::removeJoystick(9);
    Joystick::setJoystickCenter(9, 1, 1);
    Joystick::alwaysHideRJ(9);
    EXPECT_EQ(Joystick::getJoystickCenter(9), 0);
    EXPECT_EQ(Joystick::getJoystickDisDir(9), 0);
    EXPECT_EQ(Joystick::getTouchRegionPropertyForRJ(1, 1), 0); // not show-where-pressed
}

TEST_F(JoystickTest, RemovedSticksStopListeningAndStopAllowsNewSticks)
{
    Joystick::addJoystick(1, 100, 100);
    // Keeps the stick alive after its removal, so that its state can still be checked once the map
    // has let go of it.
    auto removed = Joystick::get(1);
    Joystick::removeJoystick(1);
    mouse("mouseDown", 100, 100);
    EXPECT_FALSE(removed->isPressed);
    mouse("mouseUp", 100, 100);

    // Adding under a used id replaces the old stick.
    Joystick::addJoystick(2, 100, 100);
    auto old = Joystick::get(2);
    Joystick::addJoystick(2, 300, 300);
    mouse("mouseDown", 100, 100);
    EXPECT_FALSE(old->isPressed);
    mouse("mouseUp", 100, 100);

    // Stopping one stick drops the whole map, and the next addJoystick has to build a new one.
    Joystick::get(2)->stop();
    EXPECT_EQ(Joystick::joystickMap, nullptr);
    Joystick::addJoystick(4, 100, 100);
    mouse("mouseDown", 100, 100);
    EXPECT_TRUE(Joystick::isJoystickPressed(4));
}

TEST_F(JoystickTest, ByNameCallsTakeTheStatedDefaults)
{
    auto& r = fw::Registry::get();
    // Only the ID and centre are passed; the remaining parameters take their defaults.
    const fw::Dynamic add[] = {1, 50, 60};
    r.callStatic("com.brisane.models.Joystick", "addJoystick", add);
    const fw::Dynamic one[] = {1};
    // An explicit null counts like an omitted argument, so the default picks the x coordinate, 50.
    const fw::Dynamic withNull[] = {1, fw::Dynamic()};
    EXPECT_EQ(r.callStatic("com.brisane.models.Joystick", "getJoystickRadius", one).toFloat(), 40);
    EXPECT_EQ(r.callStatic("com.brisane.models.Joystick", "getJoystickCenter", withNull).toFloat(), 50);
    auto j = Joystick::get(1);
    fw::Dynamic center = fw::getField(j, "center");
    EXPECT_EQ(center.field("y").toFloat(), 60);
    EXPECT_TRUE(fw::getField(j, "joystickBounds").isNull());
    EXPECT_TRUE(r.getStatic("com.brisane.models.Joystick", "initialized").asBool());
}
