// The coin-dodging game's match, run in its test arena (3502).

#include <set>

#include "BlocksTestSupport.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// At the 10 ms step these tests count in, 100 steps are one second; the step limits below are set
// against that.
constexpr int ARENA = 3502, MENU = 64;
constexpr int PLAYER_TWO = 1044, COIN = 212, BANNER = 1051, PLAYER_TWO_LEFT = 1053, PLAYER_ONE_LEFT = 1055;
constexpr const char* MATCH = "Coin Dodgers General Behaviour";

class CoinDodge : public BlocksFixture {
protected:
    int loaded = 0;
    // Raw pointers kept only to tell one coin from another; they own nothing and are not followed.
    // The shared pointers in newCoins keep the coins reachable after they leave the top.
    std::set<Actor*> atTop; // the coins seen near y 0 in the last step
    std::vector<std::shared_ptr<Actor>> newCoins; // in the order they appeared

    // A failed ASSERT in here returns from this helper only, so the test would go on with loaded
    // still at 0 and its times measured from step 0.
    void play()
    {
        start(ARENA, {{"Coin", 7}, {"Player 2 Coin", 4}});
        ASSERT_FALSE(loads.empty());
        loaded = loads.back().step;
    }
    double sinceLoad() const { return (now() - loaded) * STEP_MS; }
    bool inSession() { return isTrue(Script::getValueForScene(MATCH, "_GameInSession")); }
    // Steps, noting every coin that appears.
    void watch(int n)
    {
        // A coin counts as new on the step it is first found above y 5. While it stays in that
        // band atTop still holds it, so it is not counted twice.
        for (int i = 0; i < n; ++i) {
            step();
            // Coins start at y 0 and fall from there.
            std::set<Actor*> now;
            for (const auto& c : liveOfType(COIN))
                if (c->getY(false) < 5) {
                    now.insert(c.get());
                    if (!atTop.count(c.get())) newCoins.push_back(c);
                }
            // The set is replaced, not added to, so a coin that left the band and turns up there
            // again counts as another one.
            atTop = now;
        }
    }
    // Looks only at what the current step drew, and compares positions exactly. No match gives an
    // empty string, which differs from the expected "0", so a counter that is not drawn fails the
    // test.
    std::string drawnAt(double x, double y) const
    {
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == 818 && s.x == x && s.y == y) return s.text;
        return "";
    }
};

} // namespace

TEST_F(CoinDodge, CountersStartAtZeroAndPlayersWaitForTheCountdown)
{
    play();
    step();
    EXPECT_EQ(drawnAt(20, 20), "0");
    EXPECT_EQ(drawnAt(360, 20), "0");
    const auto one = player();
    const auto two = liveOfType(PLAYER_TWO);
    ASSERT_TRUE(one);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0]->getAnimation(), "Idle Left");
    EXPECT_FALSE(one->isBehaviorEnabled("Walking"));
    EXPECT_FALSE(two[0]->isBehaviorEnabled("Jumping"));
    EXPECT_FALSE(one->isBehaviorEnabled("Camera Follow Player"));
    // The limit of 300 steps (3 s) is wider than the expected 2 s, so a wrong delay shows up in
    // the check below and not as a bare timeout.
    ASSERT_TRUE(stepUntil([&] { return plays(1050) == 1; }, 300));
    EXPECT_NEAR(sinceLoad(), 2000, 20);
    EXPECT_EQ(liveOfType(BANNER).size(), 1u);
    ASSERT_TRUE(stepUntil([&] { return inSession(); }, 500));
    EXPECT_NEAR(sinceLoad(), 6000, 20);
    step();
    EXPECT_TRUE(one->isBehaviorEnabled("Walking"));
    EXPECT_TRUE(two[0]->isBehaviorEnabled("Jumping"));
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(soundsOn(1).back().what, "loop");
    EXPECT_EQ(soundsOn(1).back().soundID, 3591);
}

TEST_F(CoinDodge, FirstCoinFallsNineSecondsInThenOnePerWave)
{
    play();
    while (newCoins.empty() && sinceLoad() < 10000) watch(1);
    ASSERT_EQ(newCoins.size(), 1u);
    EXPECT_NEAR(sinceLoad(), 9000, 20);
    EXPECT_DOUBLE_EQ(newCoins[0]->getYVelocity(), 10);
    // Three more waves at 300 steps each, with 5 steps to spare; with the first coin that makes 1
    // + 3 = 4.
    watch(3 * 300 + 5);
    ASSERT_EQ(newCoins.size(), 4u);
    for (const auto& c : newCoins) {
        EXPECT_EQ(int(c->getX()) % 10, 0);
        EXPECT_TRUE(c->getX() >= 30 && c->getX() <= 340) << c->getX();
    }
    // Four waves have raised the level by 0.1 each. The tolerance is for the rounding of repeated
    // additions.
    EXPECT_NEAR(Script::getValueForScene(MATCH, "_Level").toFloat(), 0.4, 1e-9);
}

// The level before the first wave, and the coins that one wave brings.
class CoinDodgeWave : public CoinDodge, public testing::WithParamInterface<std::pair<double, size_t>> {};

TEST_P(CoinDodgeWave, BringsExtraCoinsAsTheLevelRises)
{
    const auto [level, coins] = GetParam();
    play();
    // Set once the scene has loaded and well before the first wave at 9 s, so that this wave is
    // the first to use it.
    Script::setValueForScene(MATCH, "_Level", level);
    while (newCoins.empty() && sinceLoad() < 10000) watch(1);
    // Stops short of the 300 steps between waves: extra coins of this wave are caught, the next
    // wave's first coin is not.
    watch(295);
    EXPECT_EQ(newCoins.size(), coins);
    // Starts at 1 because coin 0 is the wave's regular one, which falls at 10. The extra ones fall
    // at a whole speed from 2 to 8.
    for (size_t i = 1; i < newCoins.size(); ++i) {
        const double v = newCoins[i]->getYVelocity();
        EXPECT_TRUE(v >= 2 && v <= 8 && v == int(v)) << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CoinDodgeWave,
                         testing::Values(std::pair<double, size_t>{0.85, 1}, std::pair<double, size_t>{0.95, 2},
                                         std::pair<double, size_t>{1.95, 3}));

TEST_F(CoinDodge, LeavingTheScreenDuringTheCountdownEndsNothing)
{
    play();
    Script::recycleActor(actor(1)); // the floor: both players fall out
    // At most 2 s, so the fall is over long before the countdown ends at 6 s.
    ASSERT_TRUE(stepUntil([&] { return !player()->isOnScreen(); }, 200));
    ASSERT_TRUE(stepUntil([&] { return inSession(); }, 600));
    step(50);
    EXPECT_TRUE(inSession());
    EXPECT_TRUE(liveOfType(PLAYER_ONE_LEFT).empty());
    EXPECT_TRUE(liveOfType(PLAYER_TWO_LEFT).empty());
}

TEST_F(CoinDodge, FirstPlayerOffTheScreenEndsTheMatchWithItsBanner)
{
    play();
    const auto one = player();
    ASSERT_TRUE(stepUntil([&] { return inSession(); }, 600));
    one->setY(0); // player two falls out first
    Script::recycleActor(actor(1));
    ASSERT_TRUE(stepUntil([&] { return !inSession(); }, 300));
    // The step the session ended in; the switch to the menu is measured from here, 500 steps or 5
    // s later.
    const int over = now();
    ASSERT_EQ(liveOfType(PLAYER_TWO_LEFT).size(), 1u);
    EXPECT_EQ(liveOfType(PLAYER_TWO_LEFT)[0]->getX(), 160);
    EXPECT_EQ(soundsOn(1).back().what, "stop");
    // Player one must be out within 100 steps, while the switch to the menu is still pending, or
    // the check that a second exit changes nothing would prove little.
    ASSERT_TRUE(stepUntil([&] { return !one->isOnScreen(); }, 100));
    step(5);
    EXPECT_TRUE(liveOfType(PLAYER_ONE_LEFT).empty()) << "the other player's later exit changes nothing";
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 520));
    EXPECT_NEAR(now() - over, 500, 2);
    EXPECT_EQ(switches.back().sceneID, MENU);
    EXPECT_EQ(switches.back().leave, "com.brisane.graphics.transitions.BlindsTransition");
    EXPECT_EQ(switches.back().leaveSeconds, 1);
    EXPECT_EQ(switches.back().enterSeconds, 1);
}

} // namespace game_test
