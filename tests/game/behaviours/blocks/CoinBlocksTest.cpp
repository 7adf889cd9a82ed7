// Blocks that react to the coins a player carries, the one-way platforms,
// the switch and the geyser, played in the block test scene (3500).

#include "BlocksTestSupport.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int SCENE = 3500;
// Numbers of single actors in the scene, as actor() takes them. They are not type numbers, which
// liveOfType() takes, such as 106 for a splinter.
constexpr int ONE_WAY_BLOCK = 10, BOOM = 11, WOOD = 12, YOKAI = 13, NURIKABE = 14, PUSHER = 15, OBAKE = 16,
              YOKAI_SHADOW = 17, COIN_SHADOW = 18, PLATFORM = 19, PLAYER_PLATFORM = 20, SWITCH = 21, TENGU = 22,
              GEYSER = 23, GEYSER_PLATFORM = 24, SEEKING_STREAM = 25, GIVEN_STREAM = 26, SEEKING_STREAM_1482 = 28;

class CoinBlocks : public BlocksFixture {
protected:
    // The coin count is set as the scene starts, so blocks meet it from their first step. The
    // function has to return void because ASSERT_TRUE returns from it.
    void play(double coins)
    {
        start(SCENE, {{"Coin", coins}});
        ASSERT_TRUE(player());
    }
    // Changes the count in the running scene. Blocks react in a later step, so a step has to
    // follow before their look is checked.
    void coins(double n) { engine().setGameAttribute("Coin", n); }
    // Unlike plays(), this leaves out looped sounds and keeps to one channel, in the order played.
    std::vector<SoundEvent> playsOn(int channel) const
    {
        std::vector<SoundEvent> out;
        for (const SoundEvent& e : soundsOn(channel))
            if (e.what == "play") out.push_back(e);
        return out;
    }
    // Brings the player (and with it the camera) near the actor, on the floor.
    void goNear(const std::shared_ptr<Actor>& a)
    {
        auto p = player();
        p->setX(a->getX() - 60);
        // At y 160 the player's feet are at 200, the floor. The two steps afterwards let the move
        // take effect and end contacts with what was touched before.
        p->setY(160);
        p->setXVelocity(0);
        p->setYVelocity(0);
        step(2);
    }
    // Puts the player against the block's left side, on the floor.
    void besideLeft(const std::shared_ptr<Actor>& block)
    {
        auto p = player();
        // One pixel of overlap makes a contact. With a block at x 100 and a player 20 wide, x
        // becomes 81 and the right edge 101.
        p->setX(block->getX() - p->getWidth() + 1);
        p->setY(160);
        p->setXVelocity(0);
        p->setYVelocity(0);
    }
};

} // namespace

TEST_F(CoinBlocks, OneWayBlockBreaksAtItsValueOnAnySideAndNotOneBelow)
{
    // The block's value is 3, so this starts one coin short.
    play(2);
    const auto block = actor(ONE_WAY_BLOCK);
    overlap(block);
    step(5);
    EXPECT_NE(block->getAnimation(), "Shrink");
    coins(3);
    // The player has been overlapping since before the third coin, so the block must react to the
    // count rising during a contact, not only to a new touch.
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Shrink"; }, 5));
    const int broke = now();
    EXPECT_GE(plays(1442), 1);
    player()->setX(40); // away again
    ASSERT_TRUE(stepUntil([&] { return !block->isAlive(); }, 120));
    EXPECT_NEAR(now() - broke, 100, 2);
}

TEST_F(CoinBlocks, OneWayBlockIsSolidWhileThePlayersFeetAreLevelWithOrAboveItsTop)
{
    play(0);
    const auto block = actor(ONE_WAY_BLOCK);
    step(5); // the player rests on the floor: feet at 200
    ASSERT_EQ(player()->getY(), 160);
    block->setY(200);
    step();
    EXPECT_EQ(block->getAnimation(), "Solid");
    // One pixel higher than the feet at 200 is enough to let the player through; level with them,
    // as above, still counts as solid.
    block->setY(199);
    step();
    EXPECT_EQ(block->getAnimation(), "Pass");
}

TEST_F(CoinBlocks, BoomBlockBreaksOnlyWhenLandedOnWithEnoughCoins)
{
    play(3);
    const auto block = actor(BOOM);
    besideLeft(block);
    // Three coins are enough for this block, so only the side of the contact can be what keeps it
    // whole.
    step(10);
    EXPECT_EQ(block->getAnimation(), "Idle") << "a side contact never breaks it";
    goNear(block); // a contact keeps the sides it began with: part first
    coins(2);
    standOn(block);
    step(10);
    EXPECT_EQ(block->getAnimation(), "Idle") << "one coin short";
    coins(3);
    // Placed again, at rest, so that the downward speed checked below comes from the break.
    standOn(block);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Shrink"; }, 5));
    EXPECT_GT(player()->getYVelocity(), 0) << "the lander is pushed down";
    EXPECT_TRUE(stepUntil([&] { return !block->isAlive(); }, 12));
}

TEST_F(CoinBlocks, WoodBlockBurstsIntoThreeSplintersWithOneCrack)
{
    play(3);
    const auto block = actor(WOOD);
    // Taken before the break, since the splinters are looked for only after the block is gone.
    const double cx = block->getXCenter(), cy = block->getYCenter();
    standOn(block);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Break"; }, 5));
    // The crack belongs to the end of the "Break" animation, not to its start, so it has not been
    // heard yet.
    EXPECT_EQ(plays(2413), 0);
    ASSERT_TRUE(stepUntil([&] { return !block->isAlive(); }, 12));
    EXPECT_EQ(plays(2413), 1);
    for (int type : {106, 110, 108}) {
        const auto splinters = liveOfType(type);
        ASSERT_EQ(splinters.size(), 1u) << type;
        EXPECT_NEAR(splinters[0]->getX(false), cx, 30) << type;
        EXPECT_NEAR(splinters[0]->getY(false), cy, 30) << type;
        // y grows downwards, so a negative speed is upwards.
        EXPECT_LT(splinters[0]->getYVelocity(), 0) << type << " flies up";
    }
}

TEST_F(CoinBlocks, YokaiBlockLooksWaryAtItsValueBreaksAndFliesOff)
{
    play(4);
    const auto block = actor(YOKAI), shadow = actor(YOKAI_SHADOW);
    EXPECT_EQ(shadow->getAnimation(), "1") << "the shape of a type-47 block";
    step(3);
    EXPECT_EQ(block->getAnimation(), "Solid");
    // Five is this block's value. Reaching it only changes the look and makes the block slightly
    // transparent; breaking also needs the contact made further down.
    coins(5);
    step(50);
    EXPECT_EQ(block->getAnimation(), "Unstable");
    EXPECT_LT(block->alpha, 1);
    EXPECT_GT(block->alpha, 0.8);
    overlap(block);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Shrink"; }, 5));
    EXPECT_EQ(plays(496) >= 1, true);
    step();
    EXPECT_FALSE(shadow->isAlive()) << "the shadow goes with its block";
    goNear(block);
    // After shrinking, the block is not removed but takes on the "Hitodama" look, waits, and only
    // then rises at 50.
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Hitodama"; }, 110));
    ASSERT_TRUE(stepUntil([&] { return block->getYVelocity() < 0; }, 55));
    EXPECT_DOUBLE_EQ(block->getYVelocity(), -50);
    EXPECT_EQ(plays(497), 1);
}

TEST_F(CoinBlocks, SecondPlayerIsMeasuredAgainstPlayerTwoCoin)
{
    // With "Coin" at 0 the first player can't reach the value of 5, so a break can come only from
    // the second player's count.
    start(SCENE, {{"Coin", 0}, {"Player 2 Coin", 5}});
    const auto block = actor(YOKAI);
    goNear(block);
    EXPECT_EQ(block->getAnimation(), "Solid") << "the look follows \"Coin\" only";
    auto second = brisane::Script::createRecycledActor(brisane::Script::getActorType(1044), block->getX() - 2,
                                                      block->getY() - 10, brisane::Script::FRONT);
    ASSERT_TRUE(second);
    EXPECT_TRUE(stepUntil([&] { return block->getAnimation() == "Shrink"; }, 30));
}

TEST_F(CoinBlocks, CoinShadowKeepsAboveAndRightOfWhatItFollows)
{
    play(0);
    const auto block = actor(YOKAI), shadow = actor(COIN_SHADOW);
    // The shadow takes its place during a step. For a block at (100, 100) it is then at (120, 80).
    step();
    EXPECT_EQ(shadow->getX(), block->getX() + 20);
    EXPECT_EQ(shadow->getY(), block->getY() - 20);
}

TEST_F(CoinBlocks, NurikabeWorriesAtItsValueAndPopsOnlyForGroupEight)
{
    play(3);
    const auto wall = actor(NURIKABE);
    step();
    EXPECT_EQ(wall->getAnimation(), "Worried");
    // The look follows the count in both directions within a single step.
    coins(2);
    step();
    EXPECT_EQ(wall->getAnimation(), "Solid");
    coins(3);
    besideLeft(wall);
    step(10);
    EXPECT_EQ(wall->getAnimation(), "Worried") << "a player does not pop it";
    // The player is moved away first, so the pop can be put down to the pusher alone.
    player()->setX(40);
    const auto pusher = actor(PUSHER);
    // Overlaps the wall's right side by one pixel, enough for a contact.
    pusher->setX(wall->getX() + wall->getWidth() - 1);
    ASSERT_TRUE(stepUntil([&] { return wall->getAnimation() == "Pop"; }, 30));
    const int popped = now();
    EXPECT_EQ(plays(2415) >= 1, true);
    ASSERT_TRUE(stepUntil([&] { return !wall->isAlive(); }, 210));
    EXPECT_NEAR(now() - popped, 200, 2);
}

TEST_F(CoinBlocks, ObakeBlockLocksSolidAfterItsCoverAndUnlocksBelowItsValue)
{
    play(0);
    const auto block = actor(OBAKE);
    goNear(block);
    coins(3);
    step();
    EXPECT_EQ(block->getAnimation(), "Cover");
    // That makes 61 steps since the coins rose and the cover still holds; ten more pass the 70
    // steps that make up 700 ms.
    step(60);
    EXPECT_EQ(block->getAnimation(), "Cover");
    step(10);
    EXPECT_EQ(block->getAnimation(), "Solid") << "700 ms after the coins reached the value";
    EXPECT_TRUE(isTrue(attribute(block, "Obake Block", "LockedSolid")));
    step(80); // the lock tasks scheduled while it covered have all run
    coins(2);
    step();
    EXPECT_EQ(block->getAnimation(), "Passable");
    // Reaching the value and falling back within the cover time: covered,
    // then locked when the time is over, and unlocked again at once.
    coins(3);
    step(10);
    EXPECT_EQ(block->getAnimation(), "Cover");
    coins(0);
    // 81 steps after the value was reached, so the lock has come due and, with no coins left, been
    // undone again.
    step(70);
    EXPECT_EQ(block->getAnimation(), "Passable");
    EXPECT_FALSE(isTrue(attribute(block, "Obake Block", "LockedSolid")));
}

TEST_F(CoinBlocks, OneWayPlatformIsSolidOnlyFromAbove)
{
    play(0);
    const auto platform = actor(PLATFORM);
    auto p = player();
    step(3);
    // The player stands on the floor below the platform, so it lets things through.
    EXPECT_EQ(platform->getAnimation(), "Pass");
    // A jump from under it passes through and lands on top.
    p->setX(platform->getXCenter() - p->getWidth() / 2);
    p->setYVelocity(-40);
    // Waits until the feet are above the platform's top, then until the rise is over, so the
    // landing is a fall from above.
    ASSERT_TRUE(stepUntil([&] { return p->getY() + p->getHeight() < platform->getY(); }, 100))
        << "the player rises through";
    ASSERT_TRUE(stepUntil([&] { return p->getYVelocity() >= 0; }, 100));
    step(60);
    EXPECT_EQ(platform->getAnimation(), "Solid");
    EXPECT_NEAR(p->getY() + p->getHeight(), platform->getY(), 1) << "standing on it";
}

TEST_F(CoinBlocks, PlayerPlatformTurnsSolidWhenThePlayersMiddleReachesItsTop)
{
    play(0);
    const auto platform = actor(PLAYER_PLATFORM);
    step(3);
    ASSERT_EQ(player()->getY(), 160);
    // The player reaches from 160 to 200, so its middle is at 180. A top at 180 is just reached
    // and solid; at 179 it is one pixel out of reach.
    const std::pair<double, const char*> cases[] = {{180, "Solid"}, {179, "Pass"}};
    for (const auto& [top, look] : cases) {
        platform->setY(top);
        step();
        EXPECT_EQ(platform->getAnimation(), look) << top;
    }
}

TEST_F(CoinBlocks, SwitchPlaysItsCutsceneOnceAndRestores)
{
    play(0);
    const auto sw = actor(SWITCH), block = actor(TENGU);
    standOn(sw);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Down"; }, 20));
    // The first press pauses the game for its cutscene, and the "Pause" behaviour is switched off
    // meanwhile.
    EXPECT_TRUE(engine().isPaused());
    EXPECT_FALSE(brisane::Script::isBehaviorEnabledForScene("Pause"));
    ASSERT_EQ(playsOn(4).size(), 1u);
    EXPECT_EQ(playsOn(4)[0].soundID, 494);
    const int pressed = now();
    // Steps go on being counted while the game is paused, so the cutscene's length can be
    // measured: about 200 steps.
    ASSERT_TRUE(stepUntil([&] { return !engine().isPaused(); }, 250));
    EXPECT_NEAR(now() - pressed, 200, 2);
    // Stepping off raises the switch 100 ms later and the block with it.
    player()->setX(sw->getX() - 40);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Up"; }, 30));
    EXPECT_EQ(sw->getAnimation(), "Up");
    ASSERT_EQ(playsOn(4).size(), 2u);
    EXPECT_EQ(playsOn(4)[1].soundID, 493);
    // A second press lowers the block with no cutscene.
    const size_t pausesBefore = pauses.size();
    standOn(sw);
    ASSERT_TRUE(stepUntil([&] { return block->getAnimation() == "Down"; }, 20));
    EXPECT_EQ(pauses.size(), pausesBefore);
    EXPECT_EQ(playsOn(4).size(), 3u);
}

TEST_F(CoinBlocks, SwitchIgnoresASideContact)
{
    play(0);
    const auto sw = actor(SWITCH);
    auto p = player();
    // Touches the switch from the left by one pixel, with the feet on the floor and not on its
    // top.
    p->setX(sw->getX() - p->getWidth() + 1);
    step(20);
    EXPECT_EQ(sw->getAnimation(), "Up");
    EXPECT_FALSE(engine().isPaused());
}

TEST_F(CoinBlocks, GeyserPlatformRidesItsBlockAndStreamsFlowPastTheirThreshold)
{
    play(0);
    const auto block = actor(GEYSER), platform = actor(GEYSER_PLATFORM);
    goNear(platform);
    block->setY(230);
    step();
    // The platform keeps 20 above the geyser block: 230 - 20 = 210.
    EXPECT_EQ(platform->getY(), 210);
    // The streams stand at y 170.
    const std::pair<double, const char*> cases[] = {{180, "Flowing"}, {181, "Not Flowing"}};
    for (const auto& [blockTop, flow] : cases) {
        block->setY(blockTop);
        // Two steps, so that the streams get one after the platform has followed its block.
        step(2);
        ASSERT_EQ(platform->getY(), blockTop - 20);
        for (int stream : {SEEKING_STREAM, GIVEN_STREAM, SEEKING_STREAM_1482})
            EXPECT_EQ(actor(stream)->getAnimation(), flow) << stream << " block at " << blockTop;
    }
    // This stream is expected to have found the platform itself and to keep it in its attribute;
    // the two are compared by their printed form.
    EXPECT_EQ(attribute(actor(SEEKING_STREAM), "Geyser Stream Seeking 1575", "Platform").toString(),
              fw::Dynamic(platform).toString());
}

} // namespace game_test
