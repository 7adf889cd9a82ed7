// Pixelize: the scene as squares of one colour each, the size tweened.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/PixelizeTransition.h"

namespace brisane::test {

namespace {
// A scene picture: left half red, right half green, one blue pixel at (1, 0).
void paintScene(fw::BitmapData& img)
{
    img.fillRect(fw::Rect{0, 0, 600, 660}, 0xFFFF0000);
    img.fillRect(fw::Rect{600, 0, 600, 660}, 0xFF00FF00);
    img.setPixel32(1, 0, 0xFF0000FF);
}
} // namespace

TEST_F(TransitionTest, PixelizeCellSizeAndSamples)
{
    // Without a graphics context the snapshot keeps what the test paints.
    auto t = std::make_shared<PixelizeTransition>(1.4, 15, 1);
    EXPECT_TRUE(t->direction.isNull());
    startAt(*t);
    auto shape = shown();
    ASSERT_TRUE(shape);
    paintScene(*t->srcImg);

    progress(*t, 0);
    EXPECT_EQ(t->pixelSize, 15);
    EXPECT_EQ(t->c, 80);
    EXPECT_EQ(t->r, 44);
    EXPECT_EQ(t->xOverflow, 0);
    EXPECT_EQ(t->yOverflow, 0);
    EXPECT_EQ(hitAt(shape->graphics, 14, 14).color, 0xFFFF0000u);
    EXPECT_EQ(hitAt(shape->graphics, 1190, 650).color, 0xFF00FF00u);

    // Size 7 overhangs: 172 x 95 squares, the first at (-2, -2.5), sampled at (1, 0).
    progress(*t, 0.5);
    EXPECT_EQ(t->pixelSize, 8);
    t->pixelSize = 7;
    t->draw(nullptr);
    EXPECT_EQ(t->c, 172);
    EXPECT_EQ(t->r, 95);
    EXPECT_EQ(t->xOverflow, 4);
    EXPECT_EQ(t->yOverflow, 5);
    EXPECT_EQ(t->halfSize, 3);
    EXPECT_EQ(hitAt(shape->graphics, 0, 0).color, 0xFF0000FFu);  // the blue sample fills the first square
    EXPECT_EQ(hitAt(shape->graphics, 4.5, 4).color, 0xFF0000FFu);
    EXPECT_EQ(hitAt(shape->graphics, 5.5, 4).color, 0xFFFF0000u); // the next square
    EXPECT_EQ(shape->graphics.batches().size() > 0, true);

    // The last fourteenth: size 1 leaves the last mosaic on screen.
    progress(*t, 13.5 / 14);
    EXPECT_EQ(t->pixelSize, 1);
    EXPECT_EQ(hitAt(shape->graphics, 0, 0).color, 0xFF0000FFu);
    progress(*t, 1);
    EXPECT_TRUE(t->isComplete());
    t->cleanup();
    EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
}

TEST_F(TransitionTest, PixelizeOutShowsNoMosaicAtFirst)
{
    auto t = std::make_shared<PixelizeTransition>(1.4, 1, 15);
    startAt(*t);
    progress(*t, 0.05);
    EXPECT_EQ(t->pixelSize, 1);
    EXPECT_TRUE(shown()->graphics.empty());
    progress(*t, 1);
    EXPECT_EQ(t->pixelSize, 15);
    EXPECT_FALSE(shown()->graphics.empty());
}

TEST_F(TransitionTest, PixelizeBelowOneDrawsNothing)
{
    auto t = std::make_shared<PixelizeTransition>(1.0, 0, -3);
    startAt(*t);
    progress(*t, 0.5);
    EXPECT_TRUE(shown()->graphics.empty());
}

} // namespace brisane::test
