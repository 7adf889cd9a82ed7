// The placing sprite of scrolling, repeating and parallax backgrounds.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "framework/display/BitmapData.h"

namespace brisane {

namespace {
class ScrollingBitmapTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::resetStatics(); }
    static std::shared_ptr<fw::BitmapData> picture(int w, int h) { return std::make_shared<fw::BitmapData>(w, h); }
};
} // namespace

TEST_F(ScrollingBitmapTest, RepeatingBlockSurroundsTheMainCopy)
{
    ScrollingBitmap s(picture(100, 50), 0, 0);
    EXPECT_EQ(s.numChildren(), 9);
    s.xPos = -30;
    s.yPos = 10;
    s.resetPositions();
    const auto images = s.images();
    EXPECT_EQ(std::make_pair(images[0]->x, images[0]->y), std::make_pair(-30.0, 10.0));
    EXPECT_EQ(std::make_pair(images[1]->x, images[1]->y), std::make_pair(-130.0, 10.0));
    EXPECT_EQ(std::make_pair(images[5]->x, images[5]->y), std::make_pair(70.0, -40.0));
    EXPECT_EQ(std::make_pair(images[8]->x, images[8]->y), std::make_pair(70.0, 60.0));
    ScrollingBitmap single(picture(100, 50), 1, 0, 0, 0, 0, false);
    EXPECT_EQ(single.numChildren(), 1);
    EXPECT_FALSE(single.image2);
}

TEST_F(ScrollingBitmapTest, SelfScrollMovesBySpeedOverTenPerStepAtTheAssetScale)
{
    Engine::SCALE = 2;
    ScrollingBitmap s(picture(1200, 100), 5, 0);
    for (int i = 0; i < 3; ++i) s.update(0, 0, 10);
    EXPECT_DOUBLE_EQ(s.xP, 3); // 1 screen pixel per step
    EXPECT_DOUBLE_EQ(s.image1->x, 3);

    // Wrapping: past one picture width the offset starts again at 0.
    Engine::SCALE = 1;
    ScrollingBitmap w(picture(1200, 100), 20, 0);
    w.xP = 1199.5;
    w.update(0, 0, 10);
    EXPECT_DOUBLE_EQ(w.xP, 0);

    // Stopped: the copies stay where they were; started again it goes on.
    ScrollingBitmap t(picture(1200, 100), 10, 0);
    t.update(0, 0, 10);
    t.update(0, 0, 10);
    t.stop();
    t.update(0, 0, 10);
    EXPECT_DOUBLE_EQ(t.xP, 2);
    EXPECT_DOUBLE_EQ(t.image1->x, 2);
    t.start();
    t.update(0, 0, 10);
    EXPECT_DOUBLE_EQ(t.image1->x, 3);
}

TEST_F(ScrollingBitmapTest, ParallaxFollowsTheCameraAndWrapsLeftward)
{
    ScrollingBitmap s(picture(1200, 600), 0, 0, 0.5, 0);
    s.update(-5000, -300, 10);
    EXPECT_DOUBLE_EQ(s.xPos, -100); // -2500 wraps by 1200 toward 0
    EXPECT_DOUBLE_EQ(s.image1->x, -100);
    EXPECT_DOUBLE_EQ(s.yPos, 0);
    s.update(-2400, 0, 10);
    EXPECT_DOUBLE_EQ(s.xPos, -1200); // not below -1200: not wrapped
    s.update(-1000.9, 0, 10);
    EXPECT_DOUBLE_EQ(s.xPos, -500); // truncated
    // A stopped parallax layer keeps following the camera, without its own offset.
    ScrollingBitmap m(picture(1200, 600), 10, 0, 0.5, 0);
    m.update(0, 0, 10);
    m.stop();
    m.update(-100, 0, 10);
    EXPECT_DOUBLE_EQ(m.image1->x, -50);
}

} // namespace brisane
