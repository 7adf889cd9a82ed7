/*
 * Tests the tweening kit on a hand-driven clock, so each expected value can be worked out from
 * elapsed time. A test starts tweens on a reflected Sprite or on plain variables, then calls at()
 * to move the clock and run one update, and checks the values and the handler calls. The tweens
 * and the clock source are global state, which is why the fixture resets both around each test.
 * Times given to tweens are in seconds, while the clock counts milliseconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/rt/Reflect.h"
#include "framework/system/Clock.h"
#include "framework/tween/Actuate.h"

using fw::Actuate;
using fw::EaseCurve;
using fw::EaseMode;
using fw::Easing;

namespace {

// A tween target whose fields are reached by name through class info. The int field is there to
// show how fractional values are stored.
struct Sprite : fw::Object {
    FW_CLASS_INFO
    double alpha = 0;
    double scaleX = 1;
    int width = 0;
};

const fw::ClassInfo& Sprite::staticClassInfo()
{
    // Built once, on first use. The strings are the names the tweens look up, so a field left out
    // here could not be tweened by name.
    static const fw::ClassInfo info = fw::ClassBuilder<Sprite>("test.tween.Sprite", &fw::Object::staticClassInfo())
                                          .field("alpha", &Sprite::alpha)
                                          .field("scaleX", &Sprite::scaleX)
                                          .field("width", &Sprite::width)
                                          .build();
    return info;
}

class ActuateTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The source reads the fixture's own ms, so time stands still until a test changes it.
        fw::Clock::setSource([this] { return ms; });
        Actuate::reset();
    }
    void TearDown() override
    {
        Actuate::reset();
        // The source captured this fixture, so it must be replaced before the fixture is
        // destroyed.
        fw::Clock::reset();
    }
    // Moves the clock and runs the kit's update.
    void at(int t)
    {
        ms = t;
        Actuate::update();
    }

    int ms = 0;
    std::shared_ptr<Sprite> s = std::make_shared<Sprite>();
};

TEST_F(ActuateTest, LinearProgressFromStartValueToEnd)
{
    s->alpha = 0.2;
    s->width = 10;
    int completed = 0, updates = 0;
    Actuate::tween(s, 2, {{"alpha", 1}, {"width", 0}})
        .onUpdate([&] { ++updates; })
        .onComplete([&] {
            ++completed;
            EXPECT_EQ(s->alpha, 1); // final values written before the handler
        });
    at(0);
    EXPECT_DOUBLE_EQ(s->alpha, 0.2);
    // A quarter of 2 seconds: alpha is 0.2 + 0.8 * 0.25 = 0.4.
    at(500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.4);
    EXPECT_EQ(s->width, 7); // 7.5 truncated
    at(1000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.6);
    EXPECT_EQ(completed, 0);
    at(2500); // late frame: clamped to the end
    EXPECT_EQ(s->alpha, 1);
    EXPECT_EQ(s->width, 0);
    EXPECT_EQ(completed, 1);
    // One call for each update at 0, 500, 1000 and 2500; the last, completing one counts too.
    EXPECT_EQ(updates, 4);
    s->alpha = 0.5;
    at(3000); // ended: no more writes or calls
    EXPECT_EQ(s->alpha, 0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(ActuateTest, IntegerFieldTruncatesTowardZero)
{
    Actuate::tween(s, 1, {{"width", -10}});
    at(250);
    EXPECT_EQ(s->width, -2); // -2.5, not -3
}

TEST_F(ActuateTest, ExtraUpdatesChangeNothing)
{
    auto other = std::make_shared<Sprite>();
    const fw::EasingPtr& quadOut = Easing::get(EaseCurve::Quad, EaseMode::Out);
    Actuate::tween(s, 1, {{"alpha", 1}}).ease(quadOut);
    Actuate::tween(other, 1, {{"alpha", 1}}).ease(quadOut);
    // `s` is updated on every step of many frames, `other` only now and then.
    for (int t = 0; t <= 500; t += 10)
        for (int i = 0; i < 3; ++i) {
            // Each time step is updated three times over. The result at 500 must still be the
            // quad-out value for half the time, 1 - 0.5 * 0.5 = 0.75, so repeated updates may not
            // add progress.
            ms = t;
            Actuate::update();
        }
    EXPECT_DOUBLE_EQ(s->alpha, 0.75);
    EXPECT_DOUBLE_EQ(other->alpha, 0.75);
}

TEST_F(ActuateTest, OverwriteStopsTheSamePropertiesOfTheSameTarget)
{
    auto other = std::make_shared<Sprite>();
    int firstDone = 0, bothDone = 0, otherDone = 0;
    Actuate::tween(s, 1, {{"alpha", 1}}).onComplete([&] { ++firstDone; });
    // The false turns overwriting off, so this tween runs beside the first one on the same alpha
    // instead of stopping it.
    Actuate::tween(s, 1, {{"alpha", 1}, {"scaleX", 2}}, false).onComplete([&] { ++bothDone; });
    Actuate::tween(other, 1, {{"alpha", 1}}).onComplete([&] { ++otherDone; });
    at(500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    // A new alpha tween stops both alpha tweens where they are; the second
    // keeps its scale, the first has nothing left and is dropped.
    Actuate::tween(s, 1, {{"alpha", 0}});
    at(1000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.25); // from 0.5 towards 0, half way
    EXPECT_DOUBLE_EQ(s->scaleX, 2);
    EXPECT_DOUBLE_EQ(other->alpha, 1);
    // Losing its last property drops a tween without calling onComplete; the second tween still
    // completes through scaleX.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(bothDone, 1);
    EXPECT_EQ(otherDone, 1);
    at(1500);
    EXPECT_EQ(s->alpha, 0);
    EXPECT_EQ(firstDone, 0);
}

TEST_F(ActuateTest, StopWithAndWithoutCompleting)
{
    // The two flags passed to stop, then the alpha and the handler counts expected afterwards.
    struct Case {
        bool complete, sendEvent;
        double alpha;
        int updates, completions;
    };
    // The update at 500 gives one onUpdate call and alpha 0.5. Completing jumps alpha to 1, and
    // sendEvent calls onComplete; only both together add a second onUpdate.
    const Case cases[] = {
        {false, false, 0.5, 1, 0}, // as an actor cancels its tweens
        {false, true, 0.5, 1, 1},
        {true, false, 1, 1, 0},
        {true, true, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << " sendEvent " << c.sendEvent);
        // Drops what the previous case left and restarts time, so 500 is half way again.
        Actuate::reset();
        ms = 0;
        s->alpha = 0;
        int updates = 0, completions = 0;
        Actuate::tween(s, 1, {{"alpha", 1}}).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
        at(500);
        Actuate::stop(s.get(), {}, c.complete, c.sendEvent);
        // Well past the end, to show that a stopped tween neither writes nor calls handlers again.
        at(2000);
        EXPECT_DOUBLE_EQ(s->alpha, c.alpha);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(ActuateTest, StopByPropertyKeepsTheOthersRunning)
{
    int done = 0;
    Actuate::tween(s, 1, {{"alpha", 1}, {"scaleX", 3}}).onComplete([&] { ++done; });
    at(500);
    // No tween here has a property called realScaleX, and naming it leaves scaleX running. The
    // tween then completes with the one property it has left.
    Actuate::stop(s.get(), {"alpha", "realScaleX"}, false, false);
    at(1000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    EXPECT_DOUBLE_EQ(s->scaleX, 3);
    EXPECT_EQ(done, 1);
}

TEST_F(ActuateTest, PauseAndResumeKeepTheRemainingTime)
{
    auto other = std::make_shared<Sprite>();
    Actuate::tween(s, 2, {{"alpha", 1}});
    Actuate::tween(other, 2, {{"alpha", 1}});
    at(500);
    Actuate::pause(s.get());
    at(5000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.25);
    EXPECT_DOUBLE_EQ(other->alpha, 1);
    Actuate::pause(s.get()); // pausing twice keeps the first pause
    // Sets the time without an update, so resume itself has to account for the pause from 500 to
    // 6000.
    ms = 6000;
    Actuate::resume(s.get());
    // 500 ms ran before the pause and 1000 after it: 1500 of 2000 is 0.75. The remaining 500 end
    // at 7500.
    at(7000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.75);
    at(7500);
    EXPECT_EQ(s->alpha, 1);
}

TEST_F(ActuateTest, HandlersMayStartAndStopTweensDuringTheUpdate)
{
    auto other = std::make_shared<Sprite>();
    int otherDone = 0, backDone = 0;
    // Made first, so its handler runs before `other` is reached in the walk.
    Actuate::tween(s, 1, {{"alpha", 1}}).onComplete([&] {
        // Started inside the update at 1000, so it is half way at 1500 and done at 2000.
        Actuate::tween(s, 1, {{"alpha", 0}}).onComplete([&] { ++backDone; });
        Actuate::stop(other.get(), {}, false, false);
    });
    Actuate::tween(other, 1, {{"alpha", 1}}).onComplete([&] { ++otherDone; });
    at(1000);
    EXPECT_EQ(s->alpha, 1); // the new tween starts from the final value
    EXPECT_EQ(other->alpha, 0); // stopped before it was advanced
    at(1500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    at(2000);
    EXPECT_EQ(s->alpha, 0);
    EXPECT_EQ(backDone, 1);
    EXPECT_EQ(otherDone, 0);
}

TEST_F(ActuateTest, ZeroLengthWritesAtOnceAndCompletesAtTheNextUpdate)
{
    int done = 0;
    // The value is written by the call itself, but the handler waits for an update, even one with
    // the clock still at 0.
    Actuate::tween(s, 0, {{"alpha", 0.7}}).onComplete([&] { ++done; });
    EXPECT_DOUBLE_EQ(s->alpha, 0.7);
    EXPECT_EQ(done, 0);
    s->alpha = 0.1; // changed before the update: the tween does not write again
    at(0);
    EXPECT_DOUBLE_EQ(s->alpha, 0.1);
    EXPECT_EQ(done, 1);
    Actuate::tween(s, -3, {{"alpha", 1}}); // a negative length counts as 0
    EXPECT_EQ(s->alpha, 1);
}

TEST_F(ActuateTest, DelayReadsTheStartValueWhenTheTweenBegins)
{
    Actuate::tween(s, 1, {{"alpha", 1}}).delay(0.5);
    at(400);
    EXPECT_EQ(s->alpha, 0);
    // Changed while the delay still runs. The tween starts at 500 from this 0.5, not from the 0 it
    // had when created, so half way at 1000 it is 0.75.
    s->alpha = 0.5;
    at(500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    at(1000);
    EXPECT_DOUBLE_EQ(s->alpha, 0.75);
    // A delayed zero-length tween waits too.
    Actuate::tween(s, 0, {{"scaleX", 4}}).delay(1);
    EXPECT_EQ(s->scaleX, 1);
    at(2000);
    EXPECT_EQ(s->scaleX, 4);
}

TEST_F(ActuateTest, PlainTargetsThroughAccessors)
{
    struct Holder {
        double x = 10, y = 20;
    } loc;
    int done = 0;
    // Holder has no class info, so each entry gives a name, the variable to write and the end
    // value. The address of loc identifies the target in later calls.
    Actuate::tween(&loc, 1, {{"x", loc.x, 30}, {"y", loc.y, 0}}).onComplete([&] { ++done; });
    at(500);
    EXPECT_DOUBLE_EQ(loc.x, 20);
    EXPECT_DOUBLE_EQ(loc.y, 10);
    Actuate::tween(&loc, 1, {{"y", loc.y, 100}}); // overwrite by name
    // The new y tween began at 500 from 10, so half way to 100 is 55. The old tween still
    // completes with x.
    at(1000);
    EXPECT_DOUBLE_EQ(loc.x, 30);
    EXPECT_DOUBLE_EQ(loc.y, 55);
    EXPECT_EQ(done, 1);
    Actuate::unload(&loc); // forgets the target: no more writes
    // The y tween would have reached 100 by now had unload not dropped it.
    at(1500);
    EXPECT_DOUBLE_EQ(loc.y, 55);
}

TEST_F(ActuateTest, ScriptValuesForEasingAndHandlers)
{
    int done = 0;
    const fw::Dynamic handler = fw::fn([&](std::span<const fw::Dynamic>) {
        ++done;
        return fw::Dynamic();
    });
    auto quadIn = fw::Registry::get().getStatic("motion.easing.Quad", "easeIn");
    // A null handler is accepted and means none. Quad ease-in at one half gives 0.5 * 0.5 = 0.25.
    Actuate::tween(s, 1, {{"alpha", 1}}).ease(quadIn).onComplete(handler).onUpdate(fw::Dynamic());
    at(500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.25);
    at(1000);
    EXPECT_EQ(done, 1);
    // Null easing is linear; other kinds of value are refused.
    Actuate::tween(s, 1, {{"alpha", 0}}).ease(fw::Dynamic());
    at(1500);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    auto& t = Actuate::tween(s, 1, {{"alpha", 0}});
    EXPECT_THROW(t.ease(fw::Dynamic(3)), fw::ScriptError);
    EXPECT_THROW(t.onComplete(fw::Dynamic("stop")), fw::ScriptError);
}

TEST_F(ActuateTest, BadTargetsFailAtTheCall)
{
    try {
        // The valid alpha comes first, so this also shows that one bad name rejects the whole call
        // and no alpha tween is left running.
        Actuate::tween(s, 1, {{"alpha", 1}, {"nope", 1}});
        FAIL() << "no error";
    } catch (const fw::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Invalid field:nope");
    }
    EXPECT_THROW(Actuate::tween(std::shared_ptr<fw::Object>(), 1, {{"alpha", 1}}), fw::ScriptError);
    at(1000); // nothing was left behind
    EXPECT_EQ(s->alpha, 0);
}

TEST_F(ActuateTest, AGoneTargetDropsItsTweensQuietly)
{
    int done = 0;
    Actuate::tween(s, 1, {{"alpha", 1}}).onComplete([&] { ++done; });
    // Releases the test's only pointer to the sprite. The update must cope with the missing target
    // and not report the tween as completed.
    s.reset();
    at(1000);
    EXPECT_EQ(done, 0);
}

} // namespace
