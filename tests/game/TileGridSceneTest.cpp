// A level drawn as a grid ("TILE TESTS", 3840) played by the controls: the
// player stands and walks on tile ground, collects the coin a grid
// character placed, jumps the two-tile gap (and falls out of the scene when
// she walks into it), jumps up through the one-way ledge, stands on it and
// drops off its end, walks up a steep slope onto a hill, and walks up a
// gentle hill from a standstill at its foot and stops on its side.

#include <algorithm>
#include <cmath>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int TILE_SCENE = 3840;
constexpr int COIN_TYPE = 3301;
constexpr double FLOOR = 192;           // the top of the ground row
constexpr double GAP_LEFT = 320, GAP_RIGHT = 384; // the two empty columns of the ground
constexpr double LEDGE_LEFT = 512, LEDGE_RIGHT = 640, LEDGE_TOP = 96;
constexpr double HILL_LEFT = 768, HILL_RIGHT = 896, HILL_TOP = 128; // two slopes up, two down
// Three tiles high, up one tile over two: six columns up, two across the top, six down.
constexpr double GENTLE_LEFT = 928, GENTLE_TOP = 96, GENTLE_PEAK_LEFT = 1120;

class TileGridScene : public GameFixture {
protected:
    std::shared_ptr<Actor> hero;

    void SetUp() override
    {
        GameFixture::SetUp();
        start(TILE_SCENE);
        hero = player();
        ASSERT_TRUE(hero);
        ASSERT_TRUE(stepUntil([this] { return onGround(); }, 100)) << "the player never lands";
    }
    bool onGround() { return isTrue(value(hero, "On Ground?")); }
    double feet() { return hero->getY() + hero->getHeight(); }
    // The coins still in play on the ground row (the grid's 'o' left of the gap).
    std::shared_ptr<Actor> groundCoin()
    {
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == COIN_TYPE && a->getY() > 150 && a->getX() < GAP_LEFT) return a;
        return nullptr;
    }
    // Holds "right" until the player's left side passes `x`; false when she does not get there.
    bool walkTo(double x, int limit = 400)
    {
        press("right");
        return stepUntil([&] { return hero->getX() > x; }, limit);
    }
    // A full jump: "action1" held until the rise is over.
    void jump()
    {
        press("action1");
        step(60);
        release("action1");
    }
    // Walks from the start and jumps the gap; false when she does not land beyond it.
    bool crossTheGap()
    {
        if (!walkTo(GAP_LEFT - hero->getWidth() - 30)) return false;
        jump();
        return stepUntil([&] { return onGround() && hero->getX() > GAP_RIGHT; }, 300);
    }
};

TEST_F(TileGridScene, StandsOnTheGroundTilesAndWalksThroughTheGridsCoin)
{
    EXPECT_NEAR(feet(), FLOOR, 1) << "standing on the top of the ground row";
    const auto coin = groundCoin();
    ASSERT_TRUE(coin) << "the grid's 'o' placed a coin on the ground row";
    const double coinsBefore = engine().getGameAttribute("Coin").toFloat();
    double lowest = 0;
    ASSERT_TRUE(walkTo(coin->getX() + 40));
    for (int i = 0; i < 30; ++i) {
        step();
        lowest = std::max(lowest, feet());
    }
    EXPECT_NEAR(lowest, FLOOR, 1) << "walking on tiles, never sinking into them";
    EXPECT_EQ(engine().getGameAttribute("Coin").toFloat(), coinsBefore + 1);
    EXPECT_TRUE(onGround());
}

TEST_F(TileGridScene, JumpsTheGapAndLandsOnTheFarSide)
{
    double lowest = 0;
    ASSERT_TRUE(walkTo(GAP_LEFT - hero->getWidth() - 30));
    jump();
    const bool landed = stepUntil(
        [&] {
            lowest = std::max(lowest, feet());
            return onGround() && hero->getX() > GAP_RIGHT;
        },
        300);
    ASSERT_TRUE(landed) << "at " << hero->getX() << ", " << hero->getY();
    EXPECT_NEAR(feet(), FLOOR, 1) << "on the ground beyond the gap";
    EXPECT_LE(lowest, FLOOR + 1) << "never dropping into the gap";
}

TEST_F(TileGridScene, WalkingIntoTheGapFallsOutOfTheScene)
{
    press("right");
    ASSERT_TRUE(stepUntil([&] { return hero->getY() > 256; }, 400)) << "the gap has no floor";
    EXPECT_GT(hero->getX(), GAP_LEFT - hero->getWidth());
    EXPECT_LT(hero->getX(), GAP_RIGHT);
}

TEST_F(TileGridScene, JumpsUpThroughTheOneWayLedgeStandsOnItAndDropsOffItsEnd)
{
    ASSERT_TRUE(crossTheGap());
    ASSERT_TRUE(walkTo(LEDGE_LEFT + 20));
    release("right");
    ASSERT_TRUE(stepUntil([this] { return onGround() && std::abs(hero->getXVelocity()) < 0.1; }, 200));
    EXPECT_NEAR(feet(), FLOOR, 1) << "under the ledge, on the ground";
    jump();
    double highest = FLOOR;
    ASSERT_TRUE(stepUntil(
        [&] {
            highest = std::min(highest, feet());
            return onGround() && feet() < FLOOR - 10;
        },
        300))
        << "she never lands above the floor; her feet rose to " << highest;
    EXPECT_LT(highest, LEDGE_TOP) << "through the ledge from below";
    EXPECT_NEAR(feet(), LEDGE_TOP, 1) << "standing on the ledge";
    step(100);
    EXPECT_NEAR(feet(), LEDGE_TOP, 1) << "the ledge holds her";
    EXPECT_TRUE(onGround());
    ASSERT_TRUE(walkTo(LEDGE_RIGHT));
    release("right");
    EXPECT_TRUE(stepUntil([&] { return onGround() && std::abs(feet() - FLOOR) < 1; }, 200))
        << "off the ledge's end and down on the ground";
}

TEST_F(TileGridScene, WalksUpTheSlopesAndOverTheHill)
{
    ASSERT_TRUE(crossTheGap());
    double highest = FLOOR;
    bool walkedUp = true; // on the ground all the way up the slope
    press("right");
    ASSERT_TRUE(stepUntil(
        [&] {
            highest = std::min(highest, feet());
            if (feet() < FLOOR - 1 && highest > HILL_TOP + 1) walkedUp = walkedUp && onGround(); // on the way up
            return hero->getX() > HILL_RIGHT;
        },
        600))
        << "stopped at " << hero->getX();
    EXPECT_NEAR(highest, HILL_TOP, 1) << "up to the hilltop";
    EXPECT_TRUE(walkedUp) << "walking, not jumping, up the slope";
}

TEST_F(TileGridScene, WalksUpTheGentleHillFromAStandstillAndStandsOnItsSide)
{
    ASSERT_TRUE(crossTheGap());
    // To the hill's foot, and still there: no speed brought to the climb.
    ASSERT_TRUE(walkTo(GENTLE_LEFT - hero->getWidth() - 4, 600)) << "stopped at " << hero->getX();
    release("right");
    ASSERT_TRUE(stepUntil([&] { return onGround() && std::abs(hero->getXVelocity()) < 0.01; }, 200));
    ASSERT_NEAR(feet(), FLOOR, 1) << "at the foot, on the flat";

    // Halfway up she stops, and the hill holds her where she stopped.
    ASSERT_TRUE(walkTo(GENTLE_LEFT + 64, 300)) << "stuck at the foot, at " << hero->getX();
    release("right");
    step(30);
    const double x = hero->getX(), y = feet();
    step(100);
    EXPECT_NEAR(hero->getX(), x, 1) << "she slid on the hill's side";
    EXPECT_NEAR(feet(), y, 1);
    EXPECT_LT(y, FLOOR - 16) << "up the hill's side";

    // From that standstill on to the top, walking all the way.
    bool walkedUp = true;
    press("right");
    const bool onTop = stepUntil(
        [&] {
            if (hero->getX() + hero->getWidth() < GENTLE_PEAK_LEFT) walkedUp = walkedUp && onGround();
            return hero->getX() > GENTLE_PEAK_LEFT && onGround() && std::abs(feet() - GENTLE_TOP) < 1;
        },
        400);
    EXPECT_TRUE(onTop) << "stopped at " << hero->getX() << ", feet at " << feet();
    EXPECT_TRUE(walkedUp) << "walking, not jumping, up the hill";
}

} // namespace

} // namespace game_test
