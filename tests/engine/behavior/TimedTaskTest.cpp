// Timed tasks: counting by steps, repeating, pausing, ending with their actor.

#include "BehaviorFixture.h"
#include "engine/behavior/TimedTask.h"

using namespace brisane;
using brisane::test::BehaviorTest;

// Steps timed tasks by hand, without an engine loop, and records when they fire. Tasks made by the
// helper push the current step into fired, and run advances that step by one for each 10 ms
// update. The counter carries on over several tasks in one test, so recorded steps are relative to
// the last reset, not to a task's start. Pausing comes from the static Engine::paused and from the
// actor's own flags.
class TimedTaskTest : public BehaviorTest {
protected:
    std::vector<int> fired; // the steps (1-based) in which the task fired
    int step = 0;

    // The action reads step when it fires, not when the task is made. Without an actor the task is
    // bound to nobody.
    std::shared_ptr<TimedTask> task(int interval, bool repeats, std::shared_ptr<Actor> actor = nullptr)
    {
        return std::make_shared<TimedTask>([this](std::shared_ptr<TimedTask>) { fired.push_back(step); },
                                           interval, repeats, std::move(actor));
    }
    // Runs n engine steps of 10 ms on the task.
    void run(TimedTask& t, int n)
    {
        // Stops as soon as the task is done, so step then holds the number of the last update that
        // ran.
        for (int i = 0; i < n && !t.done; ++i) {
            ++step;
            t.update(Engine::STEP_SIZE);
        }
    }
};

TEST_F(TimedTaskTest, FiresWhenItsTimerReachesZero)
{
    struct Case {
        int interval;
        bool repeats;
        std::vector<int> steps;
    };
    // For 25 repeating, the timer goes 15, 5, -5 and fires at step 3; adding 25 leaves 20, which
    // reaches 0 at step 5; a full 25 then fires at step 8. For 11 it goes 1, -9 and fires at step
    // 2.
    const Case cases[] = {
        {0, false, {1}},          {-5, false, {1}},
        {10, false, {1}},         {11, false, {2}},
        {25, false, {3}},         {10, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {25, true, {3, 5, 8}}, // every 20 or 30 ms, 25 on average
    };
    for (const auto& c : cases) {
        fired.clear();
        step = 0;
        auto t = task(c.interval, c.repeats);
        EXPECT_EQ(t->timer, c.interval);
        run(*t, 8);
        EXPECT_EQ(fired, c.steps) << c.interval;
        EXPECT_EQ(t->done, !c.repeats) << c.interval;
    }
    auto t = task(25, true);
    run(*t, 3);
    EXPECT_EQ(t->timer, 20); // the overshoot is carried over
}

TEST_F(TimedTaskTest, TheFunctionGetsTheTaskAndMayStopIt)
{
    int calls = 0;
    auto t = std::make_shared<TimedTask>(
        [&calls](std::shared_ptr<TimedTask> self) {
            if (++calls == 2) self->done = true;
        },
        10, true);
    // Five steps are allowed, but the second call sets done and no further update follows.
    run(*t, 5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(t->done);
}

TEST_F(TimedTaskTest, PausingAndActors)
{
    Engine::paused = true;
    auto free = task(10, false);
    // The interval is a single step, so the task would have fired at once if its timer were
    // counting.
    run(*free, 3);
    EXPECT_TRUE(fired.empty()); // a task without actor waits while the game is paused

    auto actor = makeActor(1);
    auto bound = task(20, false, actor);
    run(*bound, 2);
    EXPECT_EQ(fired.size(), 1u); // a non-pausable actor keeps its tasks counting
    // The game resumes here, so from now on only the actor's own paused flag can hold a task back.
    Engine::paused = false;

    actor->paused = true;
    auto waiting = task(10, false, actor);
    run(*waiting, 3);
    EXPECT_FALSE(waiting->done);
    actor->paused = false;
    // The three paused steps did not touch the timer: the full 10 ms were left, and one step uses
    // them up.
    run(*waiting, 1);
    EXPECT_TRUE(waiting->done);
    EXPECT_EQ(fired.size(), 2u);

    auto orphan = task(30, false, actor);
    run(*orphan, 1);
    // One step has left 20 of 30 ms. The next update finds the actor dead and ends the task
    // although its time is not up.
    actor->dead = true;
    run(*orphan, 1);
    EXPECT_TRUE(orphan->done);
    EXPECT_EQ(fired.size(), 2u); // its actor died first: it never fires
}

TEST_F(TimedTaskTest, AResumeTaskCountsWhileEverythingIsPaused)
{
    Engine::paused = true;
    auto actor = makeActor(1);
    actor->paused = true; // a pausable actor, paused with the game
    auto bound = task(20, false, actor), free = task(20, false);
    // whilePaused overrides both the game's pause and the actor's.
    bound->whilePaused = free->whilePaused = true;
    run(*bound, 2);
    run(*free, 2);
    // The step count is shared: bound uses steps 1 and 2, free uses 3 and 4.
    EXPECT_EQ(fired, (std::vector<int>{2, 4}));
    auto orphan = task(20, false, actor);
    orphan->whilePaused = true;
    actor->dead = true;
    run(*orphan, 2);
    EXPECT_TRUE(orphan->done);
    EXPECT_EQ(fired.size(), 2u); // it still ends with its actor
    // The flag is static and would otherwise carry over into later tests.
    Engine::paused = false;
}

TEST_F(TimedTaskTest, ScriptErrorsAreTracedAndTheTaskGoesOn)
{
    int calls = 0;
    auto once = std::make_shared<TimedTask>([&calls] { ++calls; throw fw::ScriptError("task failed"); }, 10, false);
    once->update(10);
    // A one-shot task counts as done even though its action threw.
    EXPECT_TRUE(once->done);
    EXPECT_TRUE(traces.contains("task failed"));
    auto again = std::make_shared<TimedTask>([&calls] { ++calls; throw fw::ScriptError("task failed"); }, 10, true);
    again->update(10);
    again->update(10);
    EXPECT_FALSE(again->done);
    // One call from the one-shot task and two from the repeating one, which went on after its
    // first error.
    EXPECT_EQ(calls, 3);
    auto fault = std::make_shared<TimedTask>([] { throw std::logic_error("fault"); }, 10, false);
    // Only script errors are caught; any other exception passes through update to the caller.
    EXPECT_THROW(fault->update(10), std::logic_error);
}

TEST_F(TimedTaskTest, TheEngineKeepsTheTaskList)
{
    auto a = task(10, false), b = task(10, false);
    engine->addTask(a);
    engine->addTask(b);
    // Adding a task twice is allowed and lists it twice. From a, b, a the removal takes the first
    // a only, leaving b, a.
    engine->addTask(a);
    engine->removeTask(a);
    EXPECT_EQ(engine->tasks, (std::vector<std::shared_ptr<TimedTask>>{b, a}));

    // The registry takes the constructor's arguments in order: action, interval, repeats. This
    // action stores the interval of the task it receives, so fired holds 15 here and not a step
    // number.
    const fw::Dynamic args[] = {fw::fn([this](std::span<const fw::Dynamic> a) {
                                    fired.push_back(a[0].as<TimedTask>()->interval);
                                    return fw::Dynamic();
                                }),
                                15, false};
    auto byName = fw::Registry::get().create("com.brisane.behavior.TimedTask", args);
    // One update of 20 ms is more than the 15 ms interval, so the task fires at once.
    std::static_pointer_cast<TimedTask>(byName)->update(20);
    EXPECT_EQ(fired, std::vector<int>{15});
}
