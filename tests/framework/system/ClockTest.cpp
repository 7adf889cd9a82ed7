/*
 * Checks that getTimer follows a replaceable time source and, once the previous source is back,
 * counts from the last reset.
 */
#include <gtest/gtest.h>

#include "framework/system/Clock.h"

TEST(Clock, SourceCanBeReplacedAndRestored)
{
    int fake = 1234;
    auto previous = fw::Clock::setSource([&] { return fake; });
    EXPECT_EQ(fw::getTimer(), 1234);
    fake = 1250;
    EXPECT_EQ(fw::getTimer(), 1250);
    fw::Clock::setSource(previous);

    fw::Clock::reset();
    const int t = fw::getTimer();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 1000); // counts from the reset
}
