/*
 * Checks a wrapper that holds a bitmap as its child and keeps the image's top-left apart from the
 * point it turns about. Setting an origin moves the wrapper one way and the child the other, so
 * the picture stays in place while the pivot changes. The same properties are also reached by
 * name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/BitmapWrapper.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"

using brisane::BitmapWrapper;

TEST(BitmapWrapper, TopLeftAndPivotAreSetApart)
{
    auto bmp = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(32, 32));
    auto w = std::make_shared<BitmapWrapper>(bmp);
    ASSERT_EQ(w->numChildren(), 1);
    EXPECT_EQ(w->getChildAt(0), bmp);

    w->set_imgX(10);
    EXPECT_EQ(w->x, 10);
    // The wrapper goes from 10 to 26 and the bitmap to -16, which cancel out to the old top-left
    // of 10.
    w->setOrigin(16, 16);
    EXPECT_EQ(w->x, 26);
    EXPECT_EQ(w->y, 16);
    EXPECT_EQ(bmp->x, -16);
    EXPECT_EQ(w->get_imgX(), 10);
    // The image did not move, and turning the wrapper turns it about its pixel (16, 16).
    EXPECT_EQ(bmp->localToGlobal({0, 0}).x, 10);
    w->rotation = 90;
    const fw::Point pivot = bmp->localToGlobal({16, 16});
    EXPECT_NEAR(pivot.x, 26, 1e-9);
    EXPECT_NEAR(pivot.y, 16, 1e-9);

    w->rotation = 0;
    // With the origin at 16 the wrapper itself has to go to x 56, since 56 - 16 = 40.
    w->set_imgX(40); // places the top-left whatever the origin
    w->set_imgY(5);
    EXPECT_EQ(bmp->localToGlobal({0, 0}).x, 40);
    EXPECT_EQ(bmp->localToGlobal({0, 0}).y, 5);

    w->x = 0; // moved directly: the stored value stays
    EXPECT_EQ(w->get_imgX(), 40);
}

TEST(BitmapWrapper, PropertiesByName)
{
    auto bmp = std::make_shared<fw::Bitmap>(std::make_shared<fw::BitmapData>(2, 2));
    auto w = std::make_shared<BitmapWrapper>(bmp);
    fw::setField(w, "smoothing", true);
    EXPECT_TRUE(bmp->smoothing);
    EXPECT_TRUE(fw::getField(w, "smoothing").asBool());
    fw::setField(w, "imgY", 7.5);
    EXPECT_EQ(w->y, 7.5);
    EXPECT_EQ(fw::getField(w, "imgY").asFloat(), 7.5);

    // Without a bitmap there is no child, and the origin and smoothing calls must still work.
    auto empty = std::make_shared<BitmapWrapper>(nullptr);
    EXPECT_EQ(empty->numChildren(), 0);
    empty->setOrigin(1, 1);
    EXPECT_FALSE(empty->get_smoothing());
}
