// The fades: a full-screen rectangle of the colour whose opacity moves.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"

namespace brisane::test {

// Runs both fades through the same steps and checks the opacity at three fractions, then the area
// and colour of the rectangle. The table holds a factory per fade, so one loop serves two classes
// whose opacity runs in opposite ways. A second test covers the default colour.
TEST_F(TransitionTest, FadesMoveTheOpacityOfAColourCoveringTheScreen)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Transition>()> make;
        double alpha[3]; // at 0, one half and 1
    };
    const Case cases[] = {
        {"out", [] { return std::make_shared<FadeOutTransition>(2.0, 0xFF336699u); }, {0, 0.5, 1}},
        {"in", [] { return std::make_shared<FadeInTransition>(2.0, 0xFF336699u); }, {1, 0.5, 0}},
    };
    // 600 x 330 units at scale 2 give 1200 x 660 device pixels, so (1199, 659) below is still
    // covered and x = 1201 is not.
    screen(600, 330, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = c.make();
        EXPECT_EQ(t->direction.toString(), "in"); // both say "in"
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        const double fractions[] = {0, 0.5, 1};
        for (int i = 0; i < 3; ++i) {
            progress(*t, fractions[i]);
            EXPECT_DOUBLE_EQ(shape->alpha, c.alpha[i]) << fractions[i];
        }
        EXPECT_TRUE(t->isComplete());
        // The colour covers the screen in device pixels, at full strength.
        for (auto [x, y] : {std::pair{1.0, 1.0}, {1199.0, 659.0}}) {
            const Hit h = hitAt(shape->graphics, x, y);
            EXPECT_TRUE(h.covered && !h.texture);
            // The fill keeps its full alpha; only the shape's own alpha fades, otherwise the two
            // would multiply.
            EXPECT_EQ(h.color, 0xFF336699u);
        }
        EXPECT_FALSE(hitAt(shape->graphics, 1201, 100).covered);
        t->cleanup();
        EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
    }
}

TEST_F(TransitionTest, AFadeWithoutColourUsesOpaqueBlack)
{
    auto t = std::make_shared<FadeInTransition>(1.0);
    EXPECT_EQ(t->color, 0xFF000000u);
    startAt(*t);
    EXPECT_EQ(hitAt(shown()->graphics, 10, 10).color, 0xFF000000u);
}

} // namespace brisane::test
