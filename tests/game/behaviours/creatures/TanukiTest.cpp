// The tanuki coin thief (Design_309_309_TanukiBehaviour) in bay C of the
// creature test area: its knock-back, the theft of one coin, the stomp that
// stuns it and makes it throw the coin back out, and how it wanders, flees,
// vanishes and chases by the player's distance and coins.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr const char* BEHAVIOUR = "Tanuki Behaviour";
constexpr int THROWN_COIN_TYPE = 49, PUFF_TYPE = 2340;

class Tanuki : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> tanuki;

    void meet(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        play(attributes);
        tanuki = actor(TANUKI);
        ASSERT_TRUE(tanuki);
        visit(900);
    }
    bool flag(const char* name) { return is(attribute(tanuki, BEHAVIOUR, name)); }
    double number(const char* name) { return attribute(tanuki, BEHAVIOUR, name).toFloat(); }
    // Puts the tanuki so that the player's centre is `dx` right of its centre.
    void placeAt(double dx)
    {
        tanuki->setX(hero->getXCenter() - dx - tanuki->getWidth() / 2);
        tanuki->setXVelocity(7);
    }
};

} // namespace

TEST_F(Tanuki, WhichSideOfAContactGivesWhichKnockBack)
{
    meet();
    struct Case {
        Sides sides;
        fw::Dynamic facingRight;
        double direction, strength; // of the impulse she gets
        const char* pose;           // "" : her animation is left alone
    } cases[] = {
        {{.top = true}, fw::Dynamic(true), 270, 10, ""},
        {{.left = true}, fw::Dynamic(true), 210, 10, "Front Hit Right"},
        {{.left = true}, fw::Dynamic(false), 210, 10, "Back Hit Left"},
        {{.right = true}, fw::Dynamic("true"), 290, 10, "Back Hit Right"},
        {{.right = true}, fw::Dynamic(false), 290, 10, "Front Hit Left"},
        {{.top = true, .left = true}, fw::Dynamic(true), 0, 0, ""},
    };
    for (const Case& c : cases) {
        step(30);
        hero->setAnimation("Idle Right");
        hero->setActorValue("Facing Right?", c.facingRight);
        still(hero);
        touch(tanuki, hero, c.sides);
        const std::string what = std::to_string(c.direction) + " " + c.pose;
        expectKick(hero, c.direction, c.strength, what);
        const bool side = *c.pose != 0;
        EXPECT_EQ(hero->getAnimation(), side ? c.pose : "Idle Right") << what;
        EXPECT_EQ(enabled("Walking"), !side) << what;
        EXPECT_EQ(enabled("Running"), !side) << what;
    }
}

TEST_F(Tanuki, HerControlsComeBackAfterAQuarterSecondAndRunningStaysOffWithAutorun)
{
    for (const bool autorun : {false, true}) {
        meet({{"Autorun", fw::Dynamic(autorun)}});
        touch(tanuki, hero, {.left = true});
        step(24);
        EXPECT_FALSE(enabled("Walking"));
        touch(tanuki, hero, {.left = true}); // no cool-down: knocked back again
        EXPECT_EQ(hero->getAnimation() == "Front Hit Right" || hero->getAnimation() == "Back Hit Left", true);
        step();
        EXPECT_TRUE(enabled("Walking"));
        EXPECT_EQ(enabled("Running"), !autorun);
    }
}

TEST_F(Tanuki, ATheftTakesExactlyOneCoinAndAStompMakesItThrowTheCoinBack)
{
    meet({{"Coin", fw::Dynamic(5)}, {"Total Coin", fw::Dynamic(9)}});
    touch(tanuki, hero, {.right = true});
    EXPECT_EQ(game("Coin").toFloat(), 4);
    EXPECT_EQ(game("Total Coin").toFloat(), 8);
    EXPECT_FALSE(flag("Thief"));
    EXPECT_TRUE(flag("Running away?"));
    EXPECT_EQ(number("Tanukis Coins"), 1);
    touch(tanuki, hero, {.left = true}); // no longer a thief: nothing more taken
    EXPECT_EQ(game("Coin").toFloat(), 4);
    EXPECT_EQ(game("Total Coin").toFloat(), 8);
    step(30);

    const bool facingRight = flag("Facing Right?");
    touch(tanuki, hero, {.top = true, .otherBottom = true});
    EXPECT_TRUE(flag("Stunned"));
    EXPECT_TRUE(flag("Thief"));
    EXPECT_FALSE(flag("Running away?"));
    EXPECT_EQ(tanuki->getAnimation(), facingRight ? "Stun Left" : "Stun Right");
    EXPECT_EQ(number("Tanukis Coins"), 0);
    const auto coins = ofType(THROWN_COIN_TYPE);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(coins[0]->getY(), tanuki->getY(), 1);
    EXPECT_LT(coins[0]->getYVelocity(), 0) << "thrown up";
    EXPECT_EQ(plays(2361), 1);

    touch(tanuki, hero, {.top = true, .otherBottom = true}); // stunned already: no second sound, no coin
    EXPECT_EQ(plays(2361), 1);
    EXPECT_EQ(ofType(THROWN_COIN_TYPE).size(), 1u);

    ASSERT_TRUE(stepUntil([&] { return !flag("Stunned"); }, 300));
    EXPECT_EQ(tanuki->getCurrentFrame(), 23) << "the stun ends at its frame 23";
}

TEST_F(Tanuki, WithoutCoinsNothingIsStolenAndAStompThrowsNoCoin)
{
    for (const fw::Dynamic& coin : {fw::Dynamic(0), fw::Dynamic()}) {
        meet({{"Coin", coin}, {"Total Coin", fw::Dynamic(3)}});
        touch(tanuki, hero, {.left = true});
        EXPECT_TRUE(flag("Thief"));
        EXPECT_EQ(game("Total Coin").toFloat(), 3);
        touch(tanuki, hero, {.top = true});
        EXPECT_TRUE(flag("Stunned"));
        EXPECT_TRUE(ofType(THROWN_COIN_TYPE).empty());
    }
}

TEST_F(Tanuki, ItWandersFleesVanishesAndChasesByHerDistanceAndCoins)
{
    struct Case {
        int coins;
        bool facingRight; // before the step
        double dx;        // her centre less its centre
        double velocity;
        const char* animation;
    } cases[] = {
        {0, true, 150, 10, "Walk Right"},   {0, false, -150, -10, "Walk Left"}, {0, true, 50, -30, "Flee Left"},
        {0, false, -50, 30, "Flee Right"},  {0, true, 100, 7, nullptr},         // 80 to 120: left as it was
        {2, false, 50, 10, "Chase Run Right"}, {2, true, -50, -10, "Chase Run Left"},
    };
    for (const Case& c : cases) {
        meet({{"Coin", fw::Dynamic(c.coins)}});
        hero->setX(1000);
        hero->setY(120); // above it, out of touch
        step();          // the camera comes along
        tanuki->setValue(BEHAVIOUR, "_FacingRight", c.facingRight);
        placeAt(c.dx);
        const std::string before = tanuki->getAnimation();
        step();
        const std::string what = std::to_string(c.coins) + " coins at " + std::to_string(c.dx);
        EXPECT_NEAR(tanuki->getXVelocity(), c.velocity, 0.5) << what;
        EXPECT_EQ(tanuki->getAnimation(), c.animation ? c.animation : before) << what;
    }

    meet({{"Coin", fw::Dynamic(0)}}); // very close: vanishes in a puff and reappears past her
    hero->setX(1000);
    hero->setY(120);
    step();
    placeAt(20);
    const double centre = tanuki->getXCenter();
    step();
    EXPECT_EQ(ofType(PUFF_TYPE).size(), 1u);
    EXPECT_EQ(plays(2360), 1);
    EXPECT_NEAR(tanuki->getX(), centre + 80, 1);
    EXPECT_TRUE(flag("Facing Right?"));
}

TEST_F(Tanuki, InPlayItStealsACoinAndDropsItWhenStompedForHerToTakeBack)
{
    meet({{"Coin", fw::Dynamic(3)}, {"Total Coin", fw::Dynamic(3)}});
    ASSERT_TRUE(stepUntil([&] { return game("Coin").toFloat() == 2; }, 300)) << "it never catches her";
    EXPECT_EQ(game("Total Coin").toFloat(), 2);
    step(30);
    hero->setX(tanuki->getXCenter() - hero->getWidth() / 2);
    hero->setY(tanuki->getY() - hero->getHeight() - 20);
    still(hero);
    ASSERT_TRUE(stepUntil([&] { return flag("Stunned"); }, 100)) << "she never lands on it";
    const auto coins = ofType(THROWN_COIN_TYPE);
    ASSERT_EQ(coins.size(), 1u);
    // The coin lands and she picks it up again.
    step(100);
    hero->setX(coins[0]->getX());
    hero->setY(coins[0]->getY() + coins[0]->getHeight() - hero->getHeight());
    EXPECT_TRUE(stepUntil([&] { return game("Coin").toFloat() == 3; }, 50));
    EXPECT_EQ(game("Total Coin").toFloat(), 3);
}

} // namespace game_test
