// Creatures and objects of the levels that move with the player: the
// Umibozu of Sea01 carries her up out of the sea and holds her there, the
// box of the caves slides when she walks into it, and the golden cat of
// Sea02 keeps to the Funa-yurei it trails, on screen or off.

#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"

namespace game_test {

namespace {

class ContentMoves : public LevelFixture {
protected:
    // Puts the player at (x, y), still, and lets the camera come to her.
    void placePlayer(double x, double y, int settle = 200)
    {
        auto p = player();
        ASSERT_TRUE(p);
        p->setX(x);
        p->setY(y);
        p->setXVelocity(0);
        p->setYVelocity(0);
        step(settle);
    }
    static double bottom(const std::shared_ptr<brisane::Actor>& a) { return a->getY() + a->getHeight(); }
};

constexpr int UMIBOZU = 1045;

TEST_F(ContentMoves, TheUmibozuHoldsItsRiderOnItsDeckAfterTheRise)
{
    start(4);
    const auto umibozu = actor(UMIBOZU);
    ASSERT_TRUE(umibozu);
    placePlayer(1250, 278); // on the shore, so that the sea is in view
    placePlayer(umibozu->getX() + 16, umibozu->getY() - 60, 0);
    ASSERT_TRUE(stepUntil([&] { return isTrue(attribute(umibozu, "UmiBozu movement", "Activated")); }, 1500));
    const double held = umibozu->getY();
    EXPECT_LT(held, 288); // risen from y 328 to its ceiling marker
    step(50);
    const auto p = player();
    const double standing = p->getY();
    EXPECT_NEAR(bottom(p), held, 2);
    // Half a minute standing still on it: the deck stays where the rise left it,
    // and so does she, on top of it.
    for (int i = 0; i < 30; ++i) {
        step(100);
        ASSERT_NEAR(umibozu->getY(), held, 1) << "after " << (i + 1) << " s";
        ASSERT_NEAR(p->getY(), standing, 2) << "after " << (i + 1) << " s";
        ASSERT_NEAR(bottom(p), umibozu->getY(), 3) << "after " << (i + 1) << " s";
    }
    complaintsFree();
}


// The box: it rests where it lands and slides along the floor ahead of a
// player who walks into it, in each scene that places it.
TEST_F(ContentMoves, TheBoxSlidesAheadOfAPlayerWalkingIntoIt)
{
    struct Box {
        int scene, aid;
    };
    for (const Box& b : {Box{30, 27}}) {
        SCOPED_TRACE("scene " + std::to_string(b.scene));
        restart();
        start(b.scene);
        step(200); // scene 30 launches it a second after the start; it comes to rest on the floor
        const auto box = actor(b.aid);
        ASSERT_TRUE(box);
        const double rest = box->getX(), floor = box->getY();
        ASSERT_GT(rest, player()->getX());
        EXPECT_NEAR(box->getYVelocity(), 0, 0.01);
        press("right");
        ASSERT_TRUE(stepUntil([&] { return player()->getAnimation() == "Push Right"; }, 300));
        step(100);
        EXPECT_EQ(player()->getAnimation(), "Push Right");
        EXPECT_GT(box->getX() - rest, 40) << "one second of pushing";
        EXPECT_NEAR(box->getY(), floor, 1);
        EXPECT_LT(box->getX() - player()->getX(), player()->getWidth() + 2) << "she keeps against it";
        release("right");
        step(150);
        EXPECT_NEAR(box->getXVelocity(), 0, 0.01) << "it stops soon after she lets go";
        complaintsFree();
    }
}

// Sea02's golden cat trails the Funa-yurei 80 to its left, also where the
// ghost sweeps on beyond the screen while the player waits by the statue.
TEST_F(ContentMoves, TheGoldenCatKeepsToTheFunaYureiOffScreen)
{
    constexpr int CAT = 1041, GHOST = 1045, TRAIL = 80;
    start(8);
    const auto cat = actor(CAT), ghost = actor(GHOST);
    ASSERT_TRUE(cat && ghost);
    placePlayer(1364, 150, 100); // by the statue, in front of the ghost: it sets off
    bool offScreen = false;
    for (int i = 0; i < 2000; ++i) {
        step();
        if (cat->getAnimation() != "Gold") break;
        offScreen = offScreen || ghost->getX() - player()->getX() > 400;
        ASSERT_NEAR(cat->getX(), ghost->getX() - TRAIL, 4) << "step " << now();
    }
    EXPECT_TRUE(offScreen) << "the ghost went out of view";
    complaintsFree();
}

} // namespace

} // namespace game_test
