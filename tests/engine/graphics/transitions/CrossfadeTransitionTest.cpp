// The crossfade: a picture taken at start fading out.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"

namespace brisane::test {

// Plays a one-second crossfade from start to cleanup, checking that its picture has the screen's
// size, that the shape's opacity follows the progress, and that cleanup lets go of the picture.
TEST_F(TransitionTest, CrossfadeFadesItsPictureOut)
{
    auto root = std::make_shared<fw::Sprite>();
    auto t = std::make_shared<CrossfadeTransition>(root, 1.0);
    EXPECT_TRUE(t->direction.isNull());
    startAt(*t);
    auto shape = shown();
    ASSERT_TRUE(shape && t->bitmap);
    EXPECT_EQ(t->bitmap->width(), 1200);
    EXPECT_EQ(t->bitmap->height(), 660);
    const Hit h = hitAt(shape->graphics, 600, 330);
    // Compared by address: the shape must be filled with this very bitmap.
    EXPECT_EQ(h.texture, t->bitmap.get());
    const double fractions[] = {0, 0.5, 1};
    const double alpha[] = {1, 0.5, 0};
    for (int i = 0; i < 3; ++i) {
        progress(*t, fractions[i]);
        // Opacity is one minus the fraction, so the picture starts opaque and ends invisible.
        EXPECT_DOUBLE_EQ(shape->alpha, alpha[i]);
    }
    EXPECT_TRUE(t->isComplete());
    t->cleanup();
    EXPECT_EQ(t->oldImg, nullptr);
    EXPECT_EQ(t->bitmap, nullptr);
    EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
}

} // namespace brisane::test
