// Animation resources: the shared clock of synchronised animations and the
// list of clocks the engine advances.

#include <gtest/gtest.h>

#include "../io/GameDataFixture.h"
#include "engine/models/Animation.h"

using namespace brisane;

namespace {

class AnimationTest : public brisane::test::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        useModel(brisane::test::kGameXml);
    }
    static std::shared_ptr<Animation> make(std::vector<int> durations, int frames, bool looping, bool sync = true)
    {
        return std::make_shared<Animation>(1, "A", 9, std::map<int, std::shared_ptr<Hitbox>>{},
                                           std::map<int, B2FixtureDef>{}, looping, sync, 32, 16, 0, 0,
                                           std::move(durations), frames, 2, 1, 0);
    }
};

} // namespace

TEST_F(AnimationTest, SharedClockAdvancesOneFrameOnceStrictlyPastItsDuration)
{
    // Frames of 10 ms stepped by 10 ms: frame 0 is left on the second step.
    auto a = make({10, 10, 10}, 3, true);
    const int expected[] = {0, 1, 2, 0, 1};
    for (int want : expected) {
        a->update(10);
        EXPECT_EQ(a->sharedFrameIndex, want);
    }
    // At most one frame per call; the rest carries over in the timer.
    auto b = make({100, 100}, 2, true);
    b->update(350);
    EXPECT_EQ(b->sharedFrameIndex, 1);
    EXPECT_DOUBLE_EQ(b->sharedTimer, 250);
    // Durations missing for later frames count as 0.
    auto c = make({50}, 3, true);
    c->update(51);
    c->update(0.5);
    EXPECT_EQ(c->sharedFrameIndex, 2);
}

TEST_F(AnimationTest, OnlyLoopingAnimationsOfSeveralFramesAreClocked)
{
    const size_t before = Animation::allAnimations.size();
    auto single = make({10}, 1, true);
    auto oneShot = make({10, 10}, 2, false);
    auto looping = make({10, 10}, 2, true, false); // registered whatever its sync flag
    ASSERT_EQ(Animation::allAnimations.size(), before + 1);
    EXPECT_EQ(Animation::allAnimations.back(), looping.get());

    // A one-frame clock only accumulates; a one-shot clock stays on its last frame.
    single->update(500);
    EXPECT_EQ(single->sharedFrameIndex, 0);
    EXPECT_DOUBLE_EQ(single->sharedTimer, 500);
    for (int i = 0; i < 5; ++i) oneShot->update(11);
    EXPECT_EQ(oneShot->sharedFrameIndex, 1);

    // The engine's step advances every registered clock.
    Animation::updateAll(10);
    Animation::updateAll(10);
    EXPECT_EQ(looping->sharedFrameIndex, 1);
    EXPECT_EQ(oneShot->sharedFrameIndex, 1);

    looping.reset(); // a dropped animation leaves the list
    EXPECT_EQ(Animation::allAnimations.size(), before);
}
