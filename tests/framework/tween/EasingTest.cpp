/*
 * Tests the easing curves as plain functions from progress to eased progress, then as objects that
 * scripts look up by name. The first test runs every curve in every mode at and beyond both ends,
 * and the second compares chosen points with values worked out by hand. The last one shows that
 * the registry and Easing::get hand out the same shared instances.
 */
#include <gtest/gtest.h>

#include "framework/rt/Reflect.h"
#include "framework/tween/Easing.h"

using fw::EaseCurve;
using fw::EaseMode;
using fw::Easing;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enumerators by number, so it relies on Bounce being the last; a curve placed after
    // it would go untested.
    for (int c = 0; c <= int(EaseCurve::Bounce); ++c) {
        for (EaseMode m : {EaseMode::In, EaseMode::Out, EaseMode::InOut}) {
            const auto& e = Easing::get(EaseCurve(c), m);
            SCOPED_TRACE(testing::Message() << "curve " << c << " mode " << int(m));
            // The ends are compared exactly, since a finished tween must land on its target. A
            // bare 2^(10(k-1)), which fits the Expo value of 1/32 at 0.5, would give about 0.00098
            // at 0.
            EXPECT_EQ(e->calculate(0), 0.0);
            EXPECT_EQ(e->calculate(1), 1.0);
            EXPECT_EQ(e->calculate(-0.5), 0.0); // clamped
            EXPECT_EQ(e->calculate(2), 1.0);
            // Just inside the ends the curves are continuous with them.
            EXPECT_NEAR(e->calculate(1e-9), 0.0, 1e-3);
            EXPECT_NEAR(e->calculate(1 - 1e-9), 1.0, 1e-3);
        }
    }
}

TEST(Easing, KnownValues)
{
    struct Case {
        EaseCurve curve;
        EaseMode mode;
        double k, expected;
    };
    // Out mirrors In as 1 - In(1 - k): Quart gives 1 - 0.5^4 = 0.9375, and the two Bounce values
    // add up to 1. Quad InOut at 0.25 is half of 0.5^2, and Circ In at 0.6 is 1 - sqrt(1 - 0.36) =
    // 0.2.
    const Case cases[] = {
        {EaseCurve::Linear, EaseMode::In, 0.3, 0.3},
        {EaseCurve::Quad, EaseMode::In, 0.5, 0.25},
        {EaseCurve::Quad, EaseMode::Out, 0.5, 0.75},
        {EaseCurve::Quad, EaseMode::InOut, 0.25, 0.125},
        {EaseCurve::Cubic, EaseMode::In, 0.5, 0.125},
        {EaseCurve::Quart, EaseMode::Out, 0.5, 0.9375},
        {EaseCurve::Quint, EaseMode::In, 0.5, 0.03125},
        {EaseCurve::Sine, EaseMode::Out, 0.5, std::sqrt(0.5)},
        {EaseCurve::Expo, EaseMode::In, 0.5, 1.0 / 32},
        {EaseCurve::Expo, EaseMode::Out, 0.5, 1 - 1.0 / 32},
        {EaseCurve::Circ, EaseMode::In, 0.6, 0.2},
        {EaseCurve::Bounce, EaseMode::Out, 0.5, 0.765625},
        {EaseCurve::Bounce, EaseMode::In, 0.5, 0.234375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "curve " << int(c.curve) << " mode " << int(c.mode) << " at " << c.k);
        EXPECT_NEAR(Easing::get(c.curve, c.mode)->calculate(c.k), c.expected, 1e-12);
    }
    // Symmetric ease-in-outs pass the middle at one half.
    for (EaseCurve c : {EaseCurve::Quad, EaseCurve::Sine, EaseCurve::Expo, EaseCurve::Back, EaseCurve::Elastic,
                        EaseCurve::Bounce})
        EXPECT_NEAR(Easing::get(c, EaseMode::InOut)->calculate(0.5), 0.5, 1e-12);
    // Back and Elastic overshoot.
    EXPECT_LT(Easing::get(EaseCurve::Back, EaseMode::In)->calculate(0.2), 0);
    EXPECT_GT(Easing::get(EaseCurve::Back, EaseMode::Out)->calculate(0.8), 1);
    EXPECT_GT(Easing::get(EaseCurve::Elastic, EaseMode::Out)->calculate(0.1), 1);
}

TEST(Easing, ReachedByNameAsSharedInstances)
{
    auto& reg = fw::Registry::get();
    const fw::Dynamic none = reg.getStatic("motion.easing.Linear", "easeNone");
    // Compares the instances themselves, not the values they calculate.
    EXPECT_EQ(none.as<Easing>(), Easing::linear());
    const fw::Dynamic quadOut = reg.getStatic("motion.easing.Quad", "easeOut");
    EXPECT_TRUE(quadOut.sameAs(reg.getStatic("motion.easing.Quad", "easeOut")));
    EXPECT_EQ(quadOut.as<Easing>(), Easing::get(EaseCurve::Quad, EaseMode::Out));
    EXPECT_EQ(reg.getStatic("motion.easing.Bounce", "easeInOut").as<Easing>(),
              Easing::get(EaseCurve::Bounce, EaseMode::InOut));
    // Scripts call the curve as a method.
    const fw::Dynamic arg[] = {0.5};
    // The same 0.75 as Quad Out at 0.5 above, now through a call by method name.
    EXPECT_DOUBLE_EQ(fw::callMethod(quadOut.asObject(), "calculate", arg).asFloat(), 0.75);
    EXPECT_TRUE(quadOut.asObject()->classInfo().isA(*reg.find("motion.easing.IEasing")));
}
