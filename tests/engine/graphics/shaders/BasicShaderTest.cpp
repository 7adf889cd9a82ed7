// Shader effects without a window: the values their constructors and setters
// store, tweened properties and the CSB factory. (Without GL every property
// name is kept; with GL only the names the program declares, see the
// Display tests.)

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/shaders/CSBShader.h"
#include "engine/graphics/shaders/GrainShader.h"
#include "engine/graphics/shaders/HueShader.h"
#include "engine/graphics/shaders/TintShader.h"
#include "framework/rt/Object.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"

namespace brisane::test {

TEST(BasicShader, ConstructorsStoreTheirUniforms)
{
    TintShader tint(0xFF8000);
    EXPECT_EQ(tint.getProperty("red"), 1);
    EXPECT_DOUBLE_EQ(tint.getProperty("green"), 128 / 255.0);
    EXPECT_EQ(tint.getProperty("blue"), 0);
    EXPECT_EQ(tint.getProperty("amount"), 1);

    HueShader hue(180);
    EXPECT_DOUBLE_EQ(hue.getProperty("hue"), M_PI);
    hue.setHue(1.0, false);
    EXPECT_EQ(hue.getProperty("hue"), 1.0);
    hue.setHue(90);
    EXPECT_DOUBLE_EQ(hue.getProperty("hue"), M_PI / 2);

    GrainShader grain;
    EXPECT_EQ(grain.getProperty("grainamount"), 0.05);
    EXPECT_EQ(grain.getProperty("coloramount"), 0.6);
    EXPECT_EQ(grain.getProperty("grainsize"), 1.6);
    EXPECT_EQ(grain.getProperty("lumamount"), 1);
    EXPECT_EQ(grain.getProperty("colored"), 0);

    struct Case {
        std::string which;
        double value, contrast, brightness, saturation;
    } cases[] = {{"contrast", 0.5, 0.5, 1, 1}, {"saturation", 0, 1, 1, 0}, {"bright", 2, 1, 2, 1}, {"Contrast", 3, 1, 3, 1}};
    for (const Case& c : cases) {
        auto csb = CSBShader::create(c.which, c.value);
        EXPECT_EQ(csb->getProperty("contrast"), c.contrast) << c.which;
        EXPECT_EQ(csb->getProperty("brightness"), c.brightness) << c.which;
        EXPECT_EQ(csb->getProperty("saturation"), c.saturation) << c.which;
    }
    // By name, with the defaults filled in.
    const fw::Dynamic args[] = {fw::Dynamic("saturation")};
    auto made = fw::Registry::get().callStatic("com.brisane.graphics.shaders.CSBShader", "create", args);
    EXPECT_EQ(made.as<CSBShader>()->getProperty("saturation"), 1);
}

TEST(BasicShader, TweenedPropertiesMoveWithTime)
{
    int now = 0;
    fw::Clock::setSource([&] { return now; });
    {
        TintShader tint(0, 1);
        tint.tweenProperty("amount", 0);     // one second by default
        tint.tweenProperty("unknown", 5, 1); // never stored: nothing happens
        now = 500;
        fw::Actuate::update();
        EXPECT_NEAR(tint.getProperty("amount"), 0.5, 1e-9);
        now = 1000;
        fw::Actuate::update();
        EXPECT_EQ(tint.getProperty("amount"), 0);
        EXPECT_EQ(tint.getProperty("unknown"), -1);
        tint.tweenProperty("amount", 1, 2);
    } // the effect goes while its tween runs
    now = 1500;
    fw::Actuate::update();
    fw::Actuate::reset();
    fw::Clock::reset();
}

} // namespace brisane::test
