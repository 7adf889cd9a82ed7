// The shooting fireball and the looping movers, in the mover level (3700):
// the fireball (10) flies left from 300, goes out past 200 and is back at
// 300 past 150; the horizontal mover (11) flies left from 500 and is back
// past 400; the falling drop (12) splashes on the floor and restarts at the
// top, or at 20 after falling out of the scene.

#include "MoverFixture.h"

using brisane::Actor;

namespace game_test {

namespace {
constexpr int FIREBALL = 10, MOVER = 11, DROP = 12;
constexpr int SPLASH = 1604, SPLASH_SOUND = 858;
} // namespace

class FireballAndMovers : public MoverFixture {
protected:
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(MOVER_LEVEL);
    }
};

TEST_F(FireballAndMovers, FireballBurnsGoesOutAndWrapsToItsStart)
{
    const auto fire = actor(FIREBALL);
    step();
    EXPECT_LT(fire->getXVelocity(), 0);
    EXPECT_EQ(fire->getAnimation(), "Burning Left");
    // Burning down to 200 itself, out below it.
    ASSERT_TRUE(stepUntil([&] { return fire->getX() < 200; }, 300));
    step();
    EXPECT_EQ(fire->getAnimation(), "Out Left");
    // Past 150 it is back at 300 and burns again.
    double last = fire->getX();
    ASSERT_TRUE(stepUntil(
        [&] {
            const bool wrapped = fire->getX() > last;
            last = fire->getX();
            return wrapped;
        },
        300));
    EXPECT_NEAR(fire->getX(), 300, 1);
    step();
    EXPECT_EQ(fire->getAnimation(), "Burning Left");
}

TEST_F(FireballAndMovers, FireballAtItsMarksAndTurnedRight)
{
    const auto fire = actor(FIREBALL);
    fire->setValue("Shooting Fireball Behaviour", "_Speed", 0);
    place(fire, 200, 60); // exactly at Ending X: still burning
    step();
    EXPECT_EQ(fire->getAnimation(), "Burning Left");
    fire->setX(150); // exactly at Return Number: not put back yet
    step();
    EXPECT_EQ(fire->getX(), 150);
    EXPECT_EQ(fire->getAnimation(), "Out Left");
    // Turned round at run time: right-hand looks, going out past 200 rightward.
    fire->setValue("Shooting Fireball Behaviour", "_GoingLeft", false);
    step();
    EXPECT_EQ(fire->getAnimation(), "Burning Right");
    fire->setX(240);
    step();
    EXPECT_EQ(fire->getAnimation(), "Out Right");
    EXPECT_NEAR(fire->getX(), 300, 1); // already past Return Number 150 going right: put back
}

TEST_F(FireballAndMovers, HorizontalMoverWrapsUntilCollected)
{
    const auto mover = actor(MOVER);
    double last = mover->getX();
    ASSERT_TRUE(stepUntil(
        [&] {
            const bool wrapped = mover->getX() > last;
            last = mover->getX();
            return wrapped;
        },
        400));
    EXPECT_NEAR(mover->getX(), 500, 1);
    // Exactly at Ending X it is not put back.
    mover->setValue("Horizontal Mover", "_Speed", 0);
    place(mover, 400, 40);
    step(2);
    EXPECT_EQ(mover->getX(), 400);
    // Collected: neither pushed nor put back.
    mover->setValue("Horizontal Mover", "_Speed", 10);
    mover->setAnimation("Collected");
    mover->setXVelocity(0);
    mover->setX(380);
    step(5);
    EXPECT_EQ(mover->getX(), 380);
    EXPECT_EQ(mover->getXVelocity(), 0);
}

TEST_F(FireballAndMovers, FallingDropSplashesOnScreenAndRestartsFromTheTop)
{
    const auto drop = actor(DROP);
    ASSERT_TRUE(stepUntil([&] { return plays(SPLASH_SOUND) == 1; }, 300));
    EXPECT_EQ(liveOfType(SPLASH), 1);
    EXPECT_LT(drop->getY(), 20); // from the top again
    EXPECT_GT(drop->getYVelocity(), 0);
}

TEST_F(FireballAndMovers, FallingDropLandsSilentlyOffScreenAndRestartsAtItsHeightBelowTheScene)
{
    const auto drop = actor(DROP);
    place(drop, 1000, 150); // off screen, just above the floor
    ASSERT_TRUE(stepUntil([&] { return drop->getY() < 50; }, 100));
    EXPECT_EQ(plays(SPLASH_SOUND), 0);
    EXPECT_EQ(liveOfType(SPLASH), 0);
    // Fallen out of the bottom: back at "Starting X" (20), not 0.
    drop->setY(250);
    step();
    EXPECT_NEAR(drop->getY(), 20, 2);
}

} // namespace game_test
