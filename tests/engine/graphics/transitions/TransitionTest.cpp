// The transition base: lifecycle flags, completion by the tween, reuse, and
// the by-name table shared by every kind.

#include "TransitionFixture.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "framework/rt/Object.h"

namespace brisane::test {

TEST_F(TransitionTest, LifecycleOfThePlainTransition)
{
    Transition none(0);
    EXPECT_TRUE(none.isComplete());
    EXPECT_FALSE(none.isActive());
    none.reset();
    EXPECT_FALSE(none.isComplete());
    none.stop();
    EXPECT_TRUE(none.isComplete());

    Transition plain(1);
    EXPECT_FALSE(plain.isComplete());
    plain.start(); // the base draws nothing and never becomes active
    EXPECT_FALSE(plain.isActive());
    EXPECT_TRUE(plain.direction.isNull());
    EXPECT_EQ(plain.getDuration(), 1);
}

TEST_F(TransitionTest, TheTweenCompletesAKindAfterItsDuration)
{
    auto t = std::make_shared<FadeOutTransition>(0.4);
    startAt(*t);
    EXPECT_TRUE(t->isActive());
    progress(*t, 0.99);
    EXPECT_FALSE(t->isComplete());
    progress(*t, 1);
    EXPECT_TRUE(t->isComplete());
    EXPECT_TRUE(t->isActive()); // until the engine deactivates it
    t->deactivate();
    t->cleanup();
    EXPECT_EQ(engine->transitionLayer->numChildren(), 0);
    EXPECT_EQ(t->rect, nullptr);
}

TEST_F(TransitionTest, AnEarlyStopIsNotRepeatedOnTheNextRun)
{
    auto t = std::make_shared<FadeOutTransition>(1.0);
    startAt(*t);
    progress(*t, 0.2);
    t->stop(); // a script ends it early
    EXPECT_TRUE(t->isComplete());
    t->cleanup();

    // Used again: the first run's tween, still running, must not complete it.
    t->reset();
    startAt(*t);
    progress(*t, 0.9); // past the end of the first run
    EXPECT_FALSE(t->isComplete());
    progress(*t, 1);
    EXPECT_TRUE(t->isComplete());
}

TEST_F(TransitionTest, ByNameTable)
{
    auto& r = fw::Registry::get();
    EXPECT_EQ(r.getStatic("com.brisane.graphics.transitions.Transition", "IN").toString(), "in");
    EXPECT_EQ(r.getStatic("com.brisane.graphics.transitions.Transition", "OUT").toString(), "out");
    EXPECT_EQ(r.getStatic("com.brisane.graphics.transitions.Transition", "THROUGH").toString(), "through");

    const fw::Dynamic args[] = {fw::Dynamic(0.5)};
    auto fade = r.create("com.brisane.graphics.transitions.FadeOutTransition", args);
    ASSERT_TRUE(fade);
    EXPECT_EQ(uint32_t(fw::getField(fade, "color").toInt()), 0xFF000000u); // colour left out: black
    EXPECT_EQ(fw::getField(fade, "direction").toString(), "in");
    EXPECT_DOUBLE_EQ(fw::getField(fade, "duration").toFloat(), 0.5);
    fw::callMethod(fade, "start", {});
    EXPECT_TRUE(fw::getField(fade, "active").toBool());
    fw::callMethod(fade, "draw", {}); // the base's draw, by name, without a context
    fw::callMethod(fade, "stop", {});
    EXPECT_TRUE(fw::callMethod(fade, "isComplete", {}).toBool());
}

} // namespace brisane::test
