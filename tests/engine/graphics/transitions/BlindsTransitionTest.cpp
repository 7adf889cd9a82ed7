// The blinds: strips of the colour in every slot of the screen's width.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

TEST_F(TransitionTest, BlindsStripsSitInTheirSlots)
{
    // Ten slots of 120 pixels. A point per slot: 30 into it and 90 into it.
    struct Case {
        std::string direction;
        double width[3];      // at 0, one half and 1
        bool left[3], right[3]; // whether 30 / 90 into a slot is covered
    };
    const Case cases[] = {
        {"in", {120, 60, 0}, {true, false, false}, {true, true, false}},
        {"out", {0, 60, 120}, {false, true, true}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto t = std::make_shared<BlindsTransition>(c.direction, 1.0, 10, 0xFF0000FFu);
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        EXPECT_EQ(hitAt(shape->graphics, 30, 330).covered, c.direction == "in");
        const double fractions[] = {0, 0.5, 1};
        for (int i = 0; i < 3; ++i) {
            progress(*t, fractions[i]);
            EXPECT_DOUBLE_EQ(t->blindWidth, c.width[i]);
            for (int slot = 0; slot < 10; ++slot) {
                const Hit l = hitAt(shape->graphics, slot * 120 + 30, 330);
                const Hit r = hitAt(shape->graphics, slot * 120 + 90, 659);
                EXPECT_EQ(l.covered, c.left[i]) << slot << " at " << fractions[i];
                EXPECT_EQ(r.covered, c.right[i]) << slot << " at " << fractions[i];
                if (l.covered) {
                    EXPECT_EQ(l.color, 0xFF0000FFu);
                }
            }
        }
        t->cleanup();
        EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
    }
}

TEST_F(TransitionTest, BlindsRejectAnUnknownDirection)
{
    fw::TraceCapture traces;
    auto t = std::make_shared<BlindsTransition>("through", 1.0, 10, 0xFF000000u);
    EXPECT_TRUE(traces.contains("Invalid transition direction: through"));
    EXPECT_TRUE(t->isComplete());
    t->reset();
    startAt(*t);
    progress(*t, 0.5);
    EXPECT_FALSE(hitAt(shown()->graphics, 600, 330).covered); // nothing shows
}

} // namespace brisane::test
