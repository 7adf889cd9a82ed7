// Bitmap animations: frames copied out of the sheet, the one-frame start
// state and the frame picture handed out.

#include <gtest/gtest.h>

#include "engine/graphics/BitmapAnimation.h"
#include "framework/display/BitmapData.h"

using namespace brisane;

TEST(BitmapAnimation, CopiesTheCurrentFrameOutOfTheSheet)
{
    auto sheet = std::make_shared<fw::BitmapData>(64, 64, true, 0);
    sheet->setPixel32(32, 32, 0xFF00FF00); // top-left of frame 3
    sheet->setPixel32(33, 0, 0xFFFF0000);  // frame 1
    BitmapAnimation a(sheet, 4, 2, 2, {10, 10, 10, 10}, true, nullptr);
    EXPECT_EQ(a.frameWidth, 32);
    EXPECT_EQ(a.frameHeight, 32);
    EXPECT_FALSE(a.isFinished());
    auto image = a.getCurrentImage();
    ASSERT_EQ(image->width(), 32);
    EXPECT_EQ(image->getPixel32(0, 0), 0u);

    a.setFrame(3);
    a.updateBitmap();
    EXPECT_EQ(a.region.x, 32);
    EXPECT_EQ(a.region.y, 32);
    EXPECT_EQ(image->getPixel32(0, 0), 0xFF00FF00u); // the same picture, now frame 3
    EXPECT_EQ(a.getCurrentImage(), image);

    // Timing as the sheet animation: 11 ms moves on from frame 3 to 0.
    a.update(11);
    EXPECT_EQ(a.getCurrentFrame(), 0);
    a.update(11);
    a.updateBitmap();
    EXPECT_EQ(image->getPixel32(1, 0), 0xFFFF0000u);
}

TEST(BitmapAnimation, OneFrameIsFinishedAndAnEmptyGridCountsAsOne)
{
    auto sheet = std::make_shared<fw::BitmapData>(16, 8);
    BitmapAnimation single(sheet, 1, 1, 1, {100}, true, nullptr);
    EXPECT_TRUE(single.isFinished());

    BitmapAnimation none(sheet, 2, 0, 0, {10, 10}, true, nullptr);
    EXPECT_EQ(none.frameWidth, 16);
    none.setFrame(1);
    none.updateBitmap(); // no division by zero frames across
    EXPECT_EQ(none.region.y, 8);

    BitmapAnimation noSheet(nullptr, 2, 2, 1, {10, 10}, true, nullptr);
    EXPECT_EQ(noSheet.getCurrentImage()->width(), 0);
}
