// The dizzy creature (ActorEvents_765) and the rising, licking creature
// (ActorEvents_2391) in bay A of the creature test area.

#include "FighterCreatures.h"

namespace game_test {

using DizzyAndLicking = FighterCreatures;

TEST_F(DizzyAndLicking, TheHitAndConfusionSoundsPlayOncePerDrawingOfFrameZeroAndConfusionLoops)
{
    play();
    const auto dizzy = actor(DIZZY);
    ASSERT_TRUE(dizzy);
    dizzy->setAnimation("Hit");
    int hitZeros = 0;
    for (int i = 0; i < 40; ++i) {
        step();
        // Sampled after each step, so a frame 0 held for several steps adds one for each of them,
        // not one per showing.
        if (dizzy->getAnimation() == "Hit" && dizzy->getCurrentFrame() == 0) ++hitZeros;
    }
    // With a single such step, the equality below could not tell a sound per step from a sound per
    // entry.
    EXPECT_GT(hitZeros, 1);
    EXPECT_EQ(plays(2417, 5), hitZeros);

    dizzy->setAnimation("Confusion");
    int confusionZeros = 0, highest = 0, wraps = 0, previous = 0;
    for (int i = 0; i < 300; ++i) {
        step();
        const int frame = dizzy->getCurrentFrame();
        if (frame == 0) ++confusionZeros;
        // Going 8 to 1 counts as a wrap; the first 0 to 1 does not, because previous is then 0.
        if (frame == 1 && previous >= 7) ++wraps;
        highest = std::max(highest, frame);
        previous = frame;
    }
    EXPECT_GT(confusionZeros, 1);
    EXPECT_EQ(plays(2362), confusionZeros) << "on entry only: frame 0 never comes back";
    EXPECT_LE(highest, 8) << "frame 9 is never shown";
    EXPECT_GT(wraps, 3) << "back to frame 1 from frame 8, again and again";
}

TEST_F(DizzyAndLicking, RiseGivesWayToLickAtItsFrameTen)
{
    play();
    const auto licker = actor(LICKER);
    ASSERT_TRUE(licker);
    licker->setAnimation("Lick");
    licker->setAnimation("Rise"); // from its start
    int highest = 0;
    ASSERT_TRUE(stepUntil([&] {
        // The name is tested before the frame is read, so a frame of "Lick" can't raise highest.
        if (licker->getAnimation() != "Rise") return true;
        highest = std::max(highest, licker->getCurrentFrame());
        return false;
    }, 200));
    EXPECT_EQ(licker->getAnimation(), "Lick");
    // 9 is enough, as the switch may come within the step that reaches frame 10, before the lambda
    // sees it.
    EXPECT_GE(highest, 9);
    EXPECT_LE(highest, 10) << "the later frames of \"Rise\" are never shown";
}

} // namespace game_test
