// The rectangle: the scene through a centred opening of a tweened size.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

// Checks the opening's size, position and content while it grows (in) or shrinks (out), by probing
// points of the drawn shape on a 1200 x 660 screen. A point in the opening reports the scene
// picture as its texture, a point outside only the colour. A second test covers a direction that
// is not accepted.
TEST_F(TransitionTest, RectangleOpeningIsCentredAndWhole)
{
    struct Case {
        std::string direction;
        int width[3], height[3]; // at 0, one half and 1
    };
    const Case cases[] = {{"in", {0, 600, 1200}, {0, 330, 660}}, {"out", {1200, 600, 0}, {660, 330, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto t = std::make_shared<RectangleTransition>(c.direction, 1.0, 0xFFFF0000u);
        EXPECT_EQ(t->direction.toString(), c.direction);
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        // Read before the first progress step: "in" must hide the scene from the start, while
        // "out" leaves it visible.
        EXPECT_EQ(hitAt(shape->graphics, 600, 330).covered, c.direction == "in");
        const double fractions[] = {0, 0.5, 1};
        for (int i = 0; i < 3; ++i) {
            progress(*t, fractions[i]);
            EXPECT_EQ(t->width, c.width[i]);
            EXPECT_EQ(t->height, c.height[i]);
            // Halfway this gives left 300 and top 165, so the probes below fall at (299, 330) and
            // (301, 166), either side of the edge.
            const double left = (1200 - c.width[i]) * 0.5, top = (660 - c.height[i]) * 0.5;
            const Hit centre = hitAt(shape->graphics, 600, 330);
            EXPECT_EQ(centre.texture, c.width[i] > 0 ? t->rectangleImg.get() : nullptr);
            // Skipped for a full opening, which has no outside on screen, and for an empty one,
            // which has no inside.
            if (left > 1 && c.width[i] > 0) {
                const Hit edgeOut = hitAt(shape->graphics, left - 1, 330);
                const Hit edgeIn = hitAt(shape->graphics, left + 1, top + 1);
                EXPECT_EQ(edgeOut.texture, nullptr);
                EXPECT_EQ(edgeOut.color, 0xFFFF0000u);
                EXPECT_EQ(edgeIn.texture, t->rectangleImg.get());
            }
        }
        t->cleanup();
        // A tweened size is always whole.
        auto third = std::make_shared<RectangleTransition>(c.direction, 1.0, 0xFFFF0000u);
        startAt(*third);
        progress(*third, 0.3333);
        // In: 1200 * 0.3333 = 399.96, cut to 399. Out: 1200 - 399.96 = 800.04, cut to 800.
        EXPECT_EQ(third->width, c.direction == "in" ? 399 : 800);
        third->cleanup();
    }
}

TEST_F(TransitionTest, RectangleRejectsAnUnknownDirection)
{
    // Must exist before the transition, whose constructor already traces the message. Directions
    // are case-sensitive, so "IN" is refused.
    fw::TraceCapture traces;
    auto t = std::make_shared<RectangleTransition>("IN", 1.0, 0xFF000000u);
    EXPECT_TRUE(traces.contains("Invalid transition direction: IN"));
    EXPECT_TRUE(t->isComplete());
    // Started all the same (a reused leave transition): the colour over the whole screen.
    t->reset();
    startAt(*t);
    progress(*t, 0.5);
    const Hit h = hitAt(shown()->graphics, 600, 330);
    EXPECT_TRUE(h.covered && !h.texture);
}

} // namespace brisane::test
