// The hopping coin thief (Design_707_707) in bay D of the creature test
// area: the chase, the wall and object jumps, the landing, the guards at
// the bottom of the scene and above the screen, the hop kicks and the
// snatching of falling coins.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr const char* BEHAVIOUR = "Hopping Coin Thief";
constexpr int BOX_TYPE = 3008, FALLING_COIN_TYPE = 1325, SNATCHED_TYPE = 1604;
constexpr int WALL_C_D = 7; // the wall between bays C and D

class HoppingThief : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> thief;

    void meet()
    {
        play();
        thief = actor(HOPPER);
        ASSERT_TRUE(thief);
        visit(1400);
        hero->setY(40); // up in the air, near it: the thief stays where it is
        hero->setX(thief->getXCenter() - hero->getWidth() / 2);
    }
    bool onGround() { return is(attribute(thief, BEHAVIOUR, "On Ground?")); }
    void ground()
    {
        thief->setValue(BEHAVIOUR, "_OnGround", true);
        thief->setAnimation("Left");
    }
};

} // namespace

TEST_F(HoppingThief, ItHopsAfterThePlayerFromFortyPixelsAway)
{
    meet();
    struct Case {
        double dx; // her centre less its centre
        double velocity;
        const char* animation;
    } cases[] = {{-100, -10, "Left"}, {100, 10, "Right"}, {30, 10, "Right"}, {-30, 10, "Right"}};
    for (const Case& c : cases) {
        hero->setX(thief->getXCenter() + c.dx - hero->getWidth() / 2);
        hero->setY(40);
        step();
        EXPECT_NEAR(thief->getXVelocity(), c.velocity, 1e-3) << c.dx;
        EXPECT_EQ(thief->getAnimation(), c.animation) << c.dx;
    }
}

TEST_F(HoppingThief, WallsAndObjectsMakeItJumpFromTheSideTheyTouch)
{
    meet();
    const auto wall = actor(WALL_C_D);
    const auto box = make(BOX_TYPE, 1300, 60);
    struct Case {
        const char* what;
        std::shared_ptr<brisane::Actor> other;
        Sides sides;
        const char* animation; // nullptr: no jump
        double direction, strength;
    } cases[] = {
        {"wall on its left", wall, {.left = true}, "Jump Left", 225, 50},
        {"wall on its right", wall, {.right = true}, "Jump Right", 315, 50},
        {"wall on both sides", wall, {.left = true, .right = true}, "Jump Left", 225, 50},
        {"wall landed on", wall, {.left = true, .otherTop = true}, nullptr, 0, 0},
        {"object on its left", box, {.left = true}, "Jump Left", 270, 40},
        {"object on its right", box, {.right = true}, "Jump Right", 270, 40},
    };
    for (const Case& c : cases) {
        ground();
        still(thief);
        touch(thief, c.other, c.sides);
        expectKick(thief, c.direction, c.strength, c.what);
        EXPECT_EQ(onGround(), c.animation == nullptr) << c.what;
        EXPECT_EQ(thief->getAnimation(), c.animation ? c.animation : "Left") << c.what;
        touch(thief, c.other, c.sides); // in the air: no second jump
        expectKick(thief, c.direction, c.strength, c.what);
    }
    // What lies 59 px or more below its top is the floor.
    ground();
    still(thief);
    box->setY(thief->getY() + 59);
    touch(thief, box, {.left = true});
    EXPECT_TRUE(onGround());
    box->setY(thief->getY() + 58);
    touch(thief, box, {.left = true});
    EXPECT_FALSE(onGround());
}

TEST_F(HoppingThief, AJumpEndsWhenItsAnimationHasPlayedOrAfterASecond)
{
    meet();
    ground();
    touch(thief, actor(WALL_C_D), {.left = true});
    EXPECT_TRUE(stepUntil([&] { return onGround(); }, 60)) << "lands when \"Jump Left\" has played";
    EXPECT_FALSE(thief->isAnimationPlaying());

    ground();
    touch(thief, make(BOX_TYPE, 1300, 60), {.right = true});
    thief->setAnimation("Right"); // not a jump animation: only the second brings it down
    step(99);
    EXPECT_FALSE(onGround());
    step();
    EXPECT_TRUE(onGround());
}

TEST_F(HoppingThief, ItIsKickedOutOfTheBottomAndPushedDownFromAboveTheScreen)
{
    meet();
    thief->makeAlwaysSimulate(true); // followed above the screen too
    thief->setY(brisane::Script::getSceneHeight() - 25); // sunk into the floor, near the bottom
    still(thief);
    step();
    EXPECT_GE(thief->getY(), brisane::Script::getSceneHeight() - 40);
    EXPECT_LT(thief->getYVelocity(), -35) << "kicked up with strength 40";

    thief->setY(brisane::Script::getScreenY() - 80);
    still(thief);
    step();
    EXPECT_NEAR(thief->getYVelocity(), 10, 1e-3) << "pushed down from above the screen";
}

TEST_F(HoppingThief, ItIsKickedUpAtFrameFiveAndDownAtFrameElevenWhileOnTheGround)
{
    meet();
    struct Case {
        int frame;
        bool onGround;
        double sign; // of the y velocity the kick leaves
    } cases[] = {{5, true, -1}, {11, true, 1}, {5, false, 0}, {8, true, 0}};
    for (const Case& c : cases) {
        thief->setValue(BEHAVIOUR, "_OnGround", c.onGround);
        thief->setAnimation("Left");
        thief->setCurrentFrame(c.frame);
        still(thief);
        step();
        const double vy = thief->getYVelocity();
        if (c.sign < 0) EXPECT_LT(vy, -4) << c.frame;
        else if (c.sign > 0) EXPECT_GT(vy, 4) << c.frame;
        else EXPECT_NEAR(vy, 0, 2) << c.frame;
    }
}

TEST_F(HoppingThief, ItSnatchesTheFallingCoinsItTouches)
{
    meet();
    const auto coin = actor(FALLING_COIN);
    ASSERT_TRUE(coin);
    thief->setValue(BEHAVIOUR, "_OnGround", false); // in the air too
    const double x = coin->getX(), y = coin->getY();
    touch(thief, coin, {.left = true});
    EXPECT_FALSE(coin->isAlive());
    const auto snatched = ofType(SNATCHED_TYPE);
    ASSERT_EQ(snatched.size(), 1u);
    EXPECT_EQ(snatched[0]->getX(), x);
    EXPECT_EQ(snatched[0]->getY(), y);
    EXPECT_EQ(plays(858), 1);
    EXPECT_TRUE(ofType(FALLING_COIN_TYPE).empty());
}

} // namespace game_test
