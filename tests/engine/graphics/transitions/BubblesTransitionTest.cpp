// The bubbles: a centred grid of jittered circles growing over the duration.

#include <cmath>

#include "TransitionFixture.h"
#include "engine/graphics/transitions/BubblesTransition.h"

namespace brisane::test {

namespace {
// Replaces the jitter source with a fixed sequence, repeated.
class Jitter {
public:
    explicit Jitter(std::vector<double> values) : values_(std::move(values))
    {
        saved_ = BubblesTransition::random;
        BubblesTransition::random = [this] { return values_[next_++ % values_.size()]; };
    }
    ~Jitter() { BubblesTransition::random = saved_; }

private:
    std::vector<double> values_;
    size_t next_ = 0;
    std::function<double()> saved_;
};
} // namespace

TEST_F(TransitionTest, BubblesGridOnAWideScreen)
{
    Jitter jitter({0.0, 0.999}); // u, then v: left edge, bottom edge of the cell
    auto t = std::make_shared<BubblesTransition>("out", 1.0);
    EXPECT_EQ(t->numBubbles, 50);
    EXPECT_EQ(t->color, 0xFF000000u);
    startAt(*t);
    // 5 rows of 9 cells 132 wide, centred: the first cell at (6, 0).
    ASSERT_EQ(t->bubblePositions.size(), 45u);
    EXPECT_EQ(t->screenWidth, 1200);
    EXPECT_DOUBLE_EQ(t->bubblePositions[0].x, 6);
    EXPECT_DOUBLE_EQ(t->bubblePositions[0].y, 132); // floor(0.999 * 133)
    EXPECT_DOUBLE_EQ(t->bubblePositions[8].x, 6 + 8 * 132);
    EXPECT_DOUBLE_EQ(t->bubblePositions[9].x, 6);
    EXPECT_DOUBLE_EQ(t->bubblePositions[9].y, 132 + 132);
    EXPECT_DOUBLE_EQ(t->beginRadius, 0);
    EXPECT_DOUBLE_EQ(t->endRadius, 187);
}

TEST_F(TransitionTest, BubblesGrowFromNothing)
{
    Jitter jitter({0.5}); // every bubble 66 pixels into its cell both ways
    struct Case {
        std::string direction;
        bool sceneInBubbles; // in: the scene shows through the bubbles over the colour
    };
    for (const Case& c : {Case{"in", true}, Case{"out", false}}) {
        SCOPED_TRACE(c.direction);
        auto t = std::make_shared<BubblesTransition>(c.direction, 1.0, 50, 0xFFFFFF00u);
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        const double cx = 6 + 66, cy = 66; // the first bubble's centre
        const double fractions[] = {0, 0.5, 1};
        const double radius[] = {0, 93.5, 187};
        for (int i = 0; i < 3; ++i) {
            progress(*t, fractions[i]);
            EXPECT_DOUBLE_EQ(t->radius, radius[i]);
            const Hit centre = hitAt(shape->graphics, cx + 1, cy + 1);
            // 96 pixels from the last bubble: reached only at the end.
            const Hit corner = hitAt(shape->graphics, 1199, 659);
            if (c.sceneInBubbles) {
                EXPECT_EQ(centre.texture, i > 0 ? t->drawBitmap.get() : nullptr);
                EXPECT_EQ(corner.texture, i == 2 ? t->drawBitmap.get() : nullptr);
                EXPECT_TRUE(corner.covered);
                if (i == 0) {
                    EXPECT_EQ(centre.color, 0xFFFFFF00u);
                }
            } else {
                EXPECT_EQ(centre.covered, i > 0);
                EXPECT_EQ(corner.covered, i == 2);
                if (i > 0) {
                    EXPECT_EQ(centre.color, 0xFFFFFF00u);
                }
            }
        }
        t->cleanup();
    }
}

TEST_F(TransitionTest, TooFewBubblesGiveNoGrid)
{
    for (int n : {0, 1, -5}) {
        SCOPED_TRACE(n);
        auto in = std::make_shared<BubblesTransition>("in", 1.0, n);
        startAt(*in);
        EXPECT_TRUE(in->bubblePositions.empty());
        progress(*in, 0.5);
        const Hit h = hitAt(shown()->graphics, 600, 330); // only the colour
        EXPECT_TRUE(h.covered && !h.texture);
        in->cleanup();

        auto out = std::make_shared<BubblesTransition>("out", 1.0, n);
        startAt(*out);
        progress(*out, 0.5);
        EXPECT_FALSE(hitAt(shown()->graphics, 600, 330).covered); // only the scene
        out->cleanup();
    }
}

TEST_F(TransitionTest, BubblesWithAnotherDirectionDrawNothing)
{
    auto t = std::make_shared<BubblesTransition>("sideways", 1.0);
    startAt(*t);
    progress(*t, 0.5);
    EXPECT_TRUE(shown()->graphics.empty());
}

} // namespace brisane::test
