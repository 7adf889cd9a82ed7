/*
 * Checks that with YORVANE_ERRORBOX set to stderr, showErrorBox writes its text there, prefixed
 * and ended by a newline.
 */
#include <gtest/gtest.h>

#include "framework/system/MessageBox.h"
#include "tests/framework/system/ScopedEnv.h"

TEST(MessageBox, RoutedToStandardError)
{
    ScopedEnv route("YORVANE_ERRORBOX", "stderr");
    ::testing::internal::CaptureStderr();
    fw::showErrorBox("Static init failed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Static init failed\n");
}
