// The circle: the scene through a centred circle of a tweened radius.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

TEST_F(TransitionTest, CircleRadiusAndWhatShowsThroughIt)
{
    // 600 x 330 units at 2 device pixels each: half the diagonal is 685 pixels.
    screen(600, 330, 2);
    struct Case {
        std::string direction;
        int radius[3]; // at 0, one half and 1
    };
    const Case cases[] = {{"in", {0, 342, 685}}, {"out", {685, 342, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto t = std::make_shared<CircleTransition>(c.direction, 1.0, 0xFF00FF00u);
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        // In: covered by the colour from the start, before the first draw.
        EXPECT_EQ(hitAt(shape->graphics, 600, 330).covered, c.direction == "in");
        const double fractions[] = {0, 0.5, 1};
        for (int i = 0; i < 3; ++i) {
            progress(*t, fractions[i]);
            EXPECT_EQ(t->radius, c.radius[i]);
            const Hit centre = hitAt(shape->graphics, 600, 330);
            const Hit inside = hitAt(shape->graphics, 600 + c.radius[i] * 0.9, 330);
            const Hit outside = hitAt(shape->graphics, 600 + c.radius[i] * 1.1 + 2, 330);
            if (c.radius[i] > 0) {
                EXPECT_EQ(centre.texture, t->circleImg.get());
                EXPECT_EQ(inside.texture, t->circleImg.get());
            } else {
                EXPECT_EQ(centre.texture, nullptr);
                EXPECT_EQ(centre.color, 0xFF00FF00u);
            }
            if (600 + c.radius[i] * 1.1 + 2 < 1200) {
                EXPECT_EQ(outside.texture, nullptr);
            }
        }
        EXPECT_TRUE(t->isComplete());
        t->cleanup();
        EXPECT_EQ(t->s, nullptr);
    }
    // The corner lies inside the full circle.
    auto t = std::make_shared<CircleTransition>("in", 1.0);
    startAt(*t);
    progress(*t, 1);
    EXPECT_EQ(hitAt(shown()->graphics, 1, 1).texture, t->circleImg.get());
}

TEST_F(TransitionTest, CircleAcceptsAnyDirectionSilently)
{
    fw::TraceCapture traces;
    auto t = std::make_shared<CircleTransition>("through", 1.0);
    EXPECT_TRUE(traces.lines().empty());
    EXPECT_FALSE(t->isComplete());
    EXPECT_EQ(t->beginRadius, 0);
    EXPECT_EQ(t->endRadius, 0);
    EXPECT_EQ(t->color, 0xFF000000u);
    startAt(*t);
    progress(*t, 0.5);
    const Hit h = hitAt(shown()->graphics, 600, 330); // the colour over the whole screen
    EXPECT_TRUE(h.covered && !h.texture);
}

} // namespace brisane::test
