/*
 * Pins rounding to int and the two clamps at their edges: halves, values beyond the int range,
 * reversed bounds and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/Mathematics.h"

using brisane::Mathematics;

TEST(MathematicsTest, RoundHalvesAwayFromZero)
{
    // Results outside int saturate at its limits. The minimum is written as a subtraction because
    // 2147483648 does not fit an int literal.
    struct Case {
        double x;
        int want;
    } cases[] = {{0.5, 1}, {-0.5, -1}, {0.49, 0}, {2.5, 3}, {-2.5, -3}, {0, 0}, {-0.0, 0}, {1e20, 2147483647},
                 {-1e20, -2147483647 - 1}, {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(Mathematics::round(c.x), c.want) << c.x;
}

TEST(MathematicsTest, Clamps)
{
    EXPECT_EQ(Mathematics::clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathematics::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathematics::clamp(2, 0, 3), 2);
    EXPECT_EQ(Mathematics::clamp(2, 5, 1), 5); // min > max: the tests decide
    EXPECT_EQ(Mathematics::fclamp(-1.5, 0, 1), 0);
    EXPECT_EQ(Mathematics::fclamp(1.5, 0, 1), 1);
    // NaN has to come back as NaN, not as a bound.
    EXPECT_TRUE(std::isnan(Mathematics::fclamp(std::nan(""), 0, 1)));
}
