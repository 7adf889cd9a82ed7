/*
 * Calls registerAll before GoogleTest reads its flags and runs tests.
 */
#include <gtest/gtest.h>

#include "app/registerAll.h"

int main(int argc, char** argv)
{
    registerAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
