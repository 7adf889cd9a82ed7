// The red-on-contact scripts (ActorEvents_1130, ActorEvents_1128) in bay A
// of the creature test area.

#include "FighterCreatures.h"

namespace game_test {

using RedOnContact = FighterCreatures;

TEST_F(RedOnContact, AGroupNineteenBoxFallingOnItTurnsItRed)
{
    play();
    const auto blusher = actor(BLUSHER);
    ASSERT_TRUE(blusher);
    EXPECT_TRUE(stepUntil([&] { return blusher->getAnimation() == "Red"; }, 200));
}

TEST_F(RedOnContact, OnlyGroupNineteenTurnsItRedAndItStaysRed)
{
    play();
    const auto small = actor(SMALL_BLUSHER);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->getAnimation(), "Green");
    touch(small, hero, {.left = true});
    touch(small, nullptr, {.bottom = true}); // no actor at all
    EXPECT_EQ(small->getAnimation(), "Green");
    touch(small, actor(RED_TRIGGER), {.top = true});
    EXPECT_EQ(small->getAnimation(), "Red");
    touch(small, actor(RED_TRIGGER), {.top = true});
    step(30);
    EXPECT_EQ(small->getAnimation(), "Red");
}

} // namespace game_test
