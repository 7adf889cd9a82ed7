#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/system/Clock.h"

using brisane::Engine;

namespace {
struct LoopFixture : ::testing::Test {
    int now = 1000;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    int inputUpdates = 0;
    void SetUp() override
    {
        fw::Clock::setSource([this] { return now; });
        Engine::inputUpdate = [this] { ++inputUpdates; };
        // The state begin() leaves for the loop, without loading a game.
        engine->acc = 0;
        engine->lastTime = now;
    }
    void TearDown() override
    {
        fw::Clock::reset();
        Engine::inputUpdate = nullptr;
        Engine::resetStatics();
    }
    // Advances the clock by ms and runs one frame; returns the steps it ran.
    int64_t frame(int ms)
    {
        now += ms;
        int64_t before = engine->stepCount;
        engine->onUpdate(nullptr);
        return engine->stepCount - before;
    }
};
} // namespace

TEST_F(LoopFixture, FrameDeltasToStepsAndAccumulator)
{
    struct Step {
        int ms;
        int64_t steps;
        double acc;
    };
    // 15 ms frames: 1 step (acc 5), 1 step (acc 10: exactly 10 runs no further step), 2 steps (acc 5).
    const Step seq[] = {{15, 1, 5}, {15, 1, 10}, {15, 2, 5}, {6, 1, 1}, {0, 0, 1}, {9, 0, 10}, {1, 1, 1}};
    for (const auto& s : seq) {
        SCOPED_TRACE(s.ms);
        EXPECT_EQ(frame(s.ms), s.steps);
        EXPECT_DOUBLE_EQ(engine->acc, s.acc);
    }
    EXPECT_EQ(inputUpdates, 6);
}

TEST_F(LoopFixture, StallIsCappedAt200ms)
{
    EXPECT_EQ(frame(5000), 19); // 200 ms: 19 steps leave exactly 10
    EXPECT_DOUBLE_EQ(engine->acc, 10);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, 200);
    EXPECT_EQ(frame(200), 20); // 210: at most 20 steps in one frame
    EXPECT_DOUBLE_EQ(engine->acc, 10);
}

TEST_F(LoopFixture, ClockGoingBackwardsShrinksTheAccumulator)
{
    frame(15); // acc 5
    EXPECT_EQ(frame(-30), 0);
    EXPECT_DOUBLE_EQ(engine->acc, -25);
    EXPECT_DOUBLE_EQ(Engine::elapsedTime, -30);
    EXPECT_EQ(frame(30), 0); // acc 5
    EXPECT_EQ(frame(10), 1);
}

TEST_F(LoopFixture, CompletedEnterTransitionIsCleanedUpBeforeTheSteps)
{
    engine->enter = std::make_shared<brisane::Transition>(0.0);
    frame(15);
    EXPECT_EQ(engine->enter, nullptr);
}
