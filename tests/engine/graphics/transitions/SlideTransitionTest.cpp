// The slide: both pictures move one screen over the duration.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

// The new picture starts one screen off at (newX, newY), and tx, ty hold the whole way it travels,
// hence the opposite sign. For "left" it starts at -1200 with tx 1200: halfway the new picture is
// at -600 and the old one at 600, and the 1200 between them holds at each step.
TEST_F(TransitionTest, SlidePicturesStayOneScreenApart)
{
    struct Case {
        std::string direction;
        double newX, newY; // where the new picture starts
    };
    const Case cases[] = {{"up", 0, -660}, {"down", 0, 660}, {"left", -1200, 0}, {"right", 1200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto t = std::make_shared<SlideTransition>(engine->master, engine->colorLayer, 1.0, c.direction);
        EXPECT_TRUE(t->direction.isNull());
        EXPECT_EQ(t->tx, -c.newX);
        EXPECT_EQ(t->ty, -c.newY);
        startAt(*t);
        auto shape = shown();
        ASSERT_TRUE(shape);
        // (600, 330) is the centre of the fixture's 1200 by 660 screen. The start alone must
        // already put the old picture there.
        EXPECT_EQ(hitAt(shape->graphics, 600, 330).texture, t->oldBitmap.get()); // before the first draw
        const double fractions[] = {0, 0.5, 1};
        for (double f : fractions) {
            progress(*t, f);
            EXPECT_DOUBLE_EQ(t->newSceneMatrix.tx, c.newX * (1 - f)) << f;
            EXPECT_DOUBLE_EQ(t->newSceneMatrix.ty, c.newY * (1 - f)) << f;
            EXPECT_DOUBLE_EQ(t->oldSceneMatrix.tx - t->newSceneMatrix.tx, -c.newX) << f;
            EXPECT_DOUBLE_EQ(t->oldSceneMatrix.ty - t->newSceneMatrix.ty, -c.newY) << f;
        }
        // At fraction 1 the new picture's offset is 0, so the centre now falls on it.
        EXPECT_EQ(hitAt(shape->graphics, 600, 330).texture, t->drawBitmap.get());
        EXPECT_TRUE(t->isComplete());
        t->cleanup();
        EXPECT_EQ(t->sceneSpr, nullptr);
        EXPECT_EQ(engine->transitionLayer->numChildren(), 0);

        // Used again, it moves again from the start.
        t->reset();
        startAt(*t);
        EXPECT_DOUBLE_EQ(t->newSceneMatrix.tx, c.newX);
        EXPECT_DOUBLE_EQ(t->oldSceneMatrix.tx, 0);
        t->cleanup();
    }
}

// Direction words are case-sensitive, so "Up" is as unknown as "sideways". Such a slide counts as
// complete without being started and has no distance to travel.
TEST_F(TransitionTest, UnknownSlideDirectionIsTracedAndCompleteAtOnce)
{
    for (const char* word : {"Up", "sideways"}) {
        fw::TraceCapture traces;
        SlideTransition t(engine->master, engine->colorLayer, 1.0, word);
        EXPECT_TRUE(traces.contains(std::string("Invalid slide direction: ") + word));
        EXPECT_TRUE(t.isComplete());
        EXPECT_EQ(t.newSceneMatrix, fw::Matrix{});
        EXPECT_EQ(t.tx, 0);
    }
}

} // namespace brisane::test
