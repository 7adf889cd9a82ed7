// The creatures around the player in the mover level (3700): Nobiagari (13)
// and the shadow walker (14) beside her, the Umibozu (15) with its ceiling
// marker (16) and side markers (17, 18), the water tub back (19) and front
// (20), and the bathing (21), washing (22) and surfacing (23) creatures.

#include "MoverFixture.h"

using brisane::Actor;

namespace game_test {

namespace {
constexpr int NOBIAGARI = 13, SHADOW = 14, UMIBOZU = 15, CEILING = 16, TUB_BACK = 19, TUB_FRONT = 20, BATHER = 21,
              WASHER = 22, SURFACER = 23;
} // namespace

class Shadows : public MoverFixture {
protected:
    std::shared_ptr<Actor> hero;
    // Her behaviours that choose her animation are switched off, so that a
    // test can show one.
    void holdPose()
    {
        for (const char* name : {"Animation Manager", "Walking", "Running", "Jumping", "Falling", "Ducking", "Slowdown"})
            hero->disableBehavior(name);
    }
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(MOVER_LEVEL);
        hero = player();
    }
};

TEST_F(Shadows, StayBesideThePlayerAndCopyTheirPoses)
{
    const auto nobi = actor(NOBIAGARI), shadow = actor(SHADOW);
    press("right");
    step(30);
    EXPECT_EQ(hero->getAnimation(), "Walk Right");
    for (const auto& a : {nobi, shadow}) {
        EXPECT_EQ(a->getAnimation(), "Walk Right");
        EXPECT_NEAR(a->getX(), hero->getX() + 20, 12); // placed before this step's move
        EXPECT_NEAR(a->getY(), hero->getY() - 20, 2);
    }
    // Idle: Nobiagari copies it, the shadow walker keeps its walk.
    release("right");
    ASSERT_TRUE(stepUntil([&] { return hero->getAnimation() == "Idle Right"; }, 100));
    step();
    EXPECT_EQ(nobi->getAnimation(), "Idle Right");
    EXPECT_EQ(shadow->getAnimation(), "Walk Right");
    // Jumping facing left is copied only under its own name.
    holdPose();
    hero->setAnimation("Jumping Left");
    step();
    EXPECT_EQ(nobi->getAnimation(), "Jumping Left");
    // A pose outside its list (a death) leaves Nobiagari as it was.
    hero->setAnimation("Death");
    step();
    EXPECT_EQ(nobi->getAnimation(), "Jumping Left");
}

TEST_F(Shadows, DisabledNobiagariStaysWhereItWas)
{
    const auto nobi = actor(NOBIAGARI);
    step();
    nobi->disableBehavior("Nobiagari Behaviour");
    const double x = nobi->getX();
    press("right");
    step(30);
    EXPECT_EQ(nobi->getX(), x);
    EXPECT_NE(nobi->getAnimation(), "Walk Right");
}

TEST_F(Shadows, ShadowWalkerGoesWhenThePlayerDies)
{
    const auto shadow = actor(SHADOW);
    holdPose();
    hero->setAnimation("Push Left");
    step();
    EXPECT_EQ(shadow->getAnimation(), "Push Left");
    hero->setAnimation("Death Right");
    step();
    EXPECT_TRUE(shadow->recycled);
}

TEST_F(Shadows, UmibozuRisesWithThePlayerHoldsItsHeightAndWalksBetweenMarkers)
{
    const auto umi = actor(UMIBOZU);
    const auto attr = [&](const char* field) { return attribute(umi, "UmiBozu movement", field); };
    // The player lands on top: it rises.
    place(hero, umi->getX() + 10, umi->getY() - hero->getHeight() - 4);
    ASSERT_TRUE(stepUntil([&] { return umi->getAnimation() == "Rise Up"; }, 50));
    EXPECT_LT(umi->getYVelocity(), 0);
    // Its top meets the ceiling marker: it turns right, holding that height.
    ASSERT_TRUE(stepUntil([&] { return isTrue(attr("_Activated")); }, 1000));
    const double held = attr("_YPosition").toFloat();
    EXPECT_NEAR(held, actor(CEILING)->getY() + actor(CEILING)->getHeight() + 1, 2);
    EXPECT_EQ(umi->getAnimation(), "Turn Right");
    step(150);
    EXPECT_EQ(umi->getAnimation(), "Turn Right");
    EXPECT_EQ(umi->getXVelocity(), 0);
    step(60); // 2000 ms after the turn
    EXPECT_EQ(umi->getAnimation(), "Move Right");
    EXPECT_GT(umi->getXVelocity(), 0);
    // Pushed down, it is back at its height next step.
    umi->setY(held + 30);
    step();
    EXPECT_NEAR(umi->getY(), held, 1);
    // Its right side meets a marker: it stops, turns left and walks left 2000 ms later.
    ASSERT_TRUE(stepUntil([&] { return umi->getAnimation() == "Turn Left"; }, 3000));
    step(201);
    EXPECT_EQ(umi->getAnimation(), "Move Left");
    EXPECT_LT(umi->getXVelocity(), 0);
}

TEST_F(Shadows, TubFrontFollowsItsBack)
{
    const auto back = actor(TUB_BACK), front = actor(TUB_FRONT);
    EXPECT_EQ(front->getX(), back->getX());
    place(back, 1250, 100);
    step();
    EXPECT_EQ(front->getX(), 1250);
    EXPECT_EQ(front->getY(), 100);
    front->setValue("Water Tub Front Behaviour", "_Alive", false);
    place(back, 1150, 120);
    step();
    EXPECT_EQ(front->getX(), 1250);
}

TEST_F(Shadows, BatherLooksAtThePlayerWithTwentyPixelMargins)
{
    const auto bather = actor(BATHER);
    const double centre = bather->getXCenter();
    struct Case {
        double offset; // of her centre from the bather's
        const char* look;
    };
    // Exactly 20 px to the right changes nothing: it keeps the look before.
    for (const Case& c : {Case{-50, "Look Left"}, Case{0, "Look Straight"}, Case{50, "Look Right"},
                          Case{20, "Look Right"}, Case{-10, "Look Straight"}, Case{20, "Look Straight"}}) {
        SCOPED_TRACE(c.offset);
        hero->setX(centre + c.offset - hero->getWidth() / 2);
        hero->setY(100);
        hero->setXVelocity(0);
        step();
        EXPECT_EQ(bather->getAnimation(), c.look);
    }
}

TEST_F(Shadows, WasherTurnsWhenNearAndWashesAgainOnlyOffScreen)
{
    const auto washer = actor(WASHER);
    EXPECT_EQ(washer->getAnimation(), "Washing");
    place(hero, washer->getXCenter() - 100, 160); // exactly 100 px away: not near
    step();
    EXPECT_EQ(washer->getAnimation(), "Washing");
    place(hero, washer->getXCenter() - 99, 160);
    step();
    EXPECT_EQ(washer->getAnimation(), "Turn");
    place(hero, washer->getXCenter() - 150, 160); // away, but on screen
    step(5);
    EXPECT_EQ(washer->getAnimation(), "Turn");
    place(hero, 100, 160); // far away: the camera follows her, the washer is off screen
    step(5);
    EXPECT_EQ(washer->getAnimation(), "Washing");
}

TEST_F(Shadows, SurfacerRisesNearAndSinksAway)
{
    const auto surfacer = actor(SURFACER);
    EXPECT_EQ(surfacer->getAnimation(), "Sink"); // the player starts far away: it sank at once
    place(hero, surfacer->getXCenter() - 20, 160);
    step();
    EXPECT_EQ(surfacer->getAnimation(), "Sink"); // plays its sink to frame 11 first
    ASSERT_TRUE(stepUntil([&] { return surfacer->getAnimation() == "Rise"; }, 200));
    ASSERT_TRUE(stepUntil([&] { return surfacer->getAnimation() == "Idle"; }, 200));
    // Away again: an idle creature sinks at once.
    place(hero, 100, 160);
    step();
    EXPECT_EQ(surfacer->getAnimation(), "Sink");
}

} // namespace game_test
