// The Funa-yurei in the chaser level (3702): it waits on its start marker
// (20) at the left, sweeps right, and at its end marker (21) at 900 fades,
// crosses the music from channel 2 to channel 1 and returns. The Obairyon
// in the rider level (3703): hidden on the floor at 200, its end marker (20)
// at 700.

#include "MoverFixture.h"
#include "engine/behavior/Script.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
constexpr int GHOST = 10, START_MARKER = 20, END_MARKER = 21, CATCH_EFFECT = 665;
constexpr int LEVEL_MUSIC = 3757, CHASE_MUSIC = 3758;
constexpr int RIDER = 10, RIDER_END = 20, DEFEATED = 2415;
constexpr const char* RIDER_BEHAVIOUR = "Obairyon Behaviour";
} // namespace

class FunaYurei : public MoverFixture {
protected:
    std::shared_ptr<Actor> ghost, hero;
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(CHASER_LEVEL);
        ghost = actor(GHOST);
        hero = player();
    }
    bool faded(int channel, const char* how) const
    {
        for (const SoundEvent& e : soundsOn(channel))
            if (e.what == how) return true;
        return false;
    }
};

TEST_F(FunaYurei, WaitsFadedUntilItsStartMarkerThenSweeps)
{
    step(100);
    EXPECT_NEAR(attribute(ghost, "Funa Yurei Behaviour", "_StartingX").toFloat(), 40, 0.5);
    EXPECT_NEAR(attribute(ghost, "Funa Yurei Behaviour", "_StartingY").toFloat(), 120, 0.5);
    EXPECT_NEAR(ghost->alpha, 0, 0.01); // faded out over its first second
    EXPECT_EQ(ghost->getAnimation(), "Right Fade");
    EXPECT_GT(ghost->getXVelocity(), 0); // it stands on its start marker
    // Without a start marker it never moves.
    TearDown();
    MoverFixture::SetUp();
    begin(CHASER_LEVEL);
    place(actor(START_MARKER), 300, 0);
    step(200);
    EXPECT_NEAR(actor(GHOST)->getX(), 40, 0.5);
    EXPECT_EQ(actor(GHOST)->getXVelocity(), 0);
}

TEST_F(FunaYurei, CatchDropsThePlayerBelowTheSceneWithAnEffect)
{
    hero->disableBehavior("Die In Pit");
    place(hero, ghost->getX() + ghost->getWidth() + 1, 120);
    const double where = hero->getX();
    ASSERT_TRUE(stepUntil([&] { return liveOfType(CATCH_EFFECT) > 0; }, 50));
    EXPECT_NEAR(hero->getY(), 240, 1); // the scene's height
    EXPECT_NEAR(hero->getX(), ghost->getX(), 8);
    EXPECT_LT(std::abs(hero->getX() - where), 60);
}

TEST_F(FunaYurei, AtItsEndMarkerItFadesCrossesTheMusicAndReturns)
{
    Script::loopSoundOnChannel(Script::getSound(LEVEL_MUSIC), 1);
    Script::loopSoundOnChannel(Script::getSound(CHASE_MUSIC), 2);
    // The player waits past the end marker.
    place(hero, 1000, 160);
    hero->disableBehavior("Die In Pit");
    ghost->setX(840);
    ASSERT_TRUE(stepUntil([&] { return faded(2, "fade out"); }, 100));
    EXPECT_TRUE(faded(1, "fade in"));
    EXPECT_EQ(ghost->getAnimation(), "Right Fade");
    const int at = now();
    ASSERT_TRUE(stepUntil([&] { return ghost->getX() < 100; }, 150));
    EXPECT_NEAR(now() - at, 100, 2); // a second later
    // Back at its start, at rest, and off again from the start marker.
    EXPECT_NEAR(ghost->getX(), 40, 1);
    step(3);
    EXPECT_GT(ghost->getXVelocity(), 0);
}

TEST_F(FunaYurei, EndMarkerWithThePlayerOffScreenChangesNothing)
{
    Script::loopSoundOnChannel(Script::getSound(CHASE_MUSIC), 2);
    // The view stays at the left; she waits at the right, off screen.
    Script::disableBehaviorForScene("Stand-in Camera");
    hero->disableBehavior("Camera Follow Player");
    engine().moveCamera(200, 110);
    place(hero, 1300, 160);
    ghost->setX(850);
    step(120);
    EXPECT_FALSE(faded(2, "fade out"));
    EXPECT_GT(ghost->getX(), 900); // swept on past it
}

class Obairyon : public MoverFixture {
protected:
    std::shared_ptr<Actor> rider, hero;
    void play(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(RIDER_LEVEL, attributes);
        rider = actor(RIDER);
        hero = player();
    }
    fw::Dynamic walking(const char* field) { return attribute(hero, "Walking", field); }
    bool riding() { return isTrue(attribute(rider, RIDER_BEHAVIOUR, "_Riding")); }
    bool on(const char* behaviour) { return hero->isBehaviorEnabled(behaviour); }
    // Walks her into the yokai until it rides her.
    void mount()
    {
        press("right");
        ASSERT_TRUE(stepUntil([&] { return riding(); }, 300));
        release("right");
    }
};

TEST_F(Obairyon, HiddenUntilTouchedThenRidesAndWeighsHerDown)
{
    play();
    EXPECT_EQ(rider->alpha, 0);
    mount();
    EXPECT_LT(hero->getYVelocity(), 0); // knocked up and to the left once
    step(30);
    EXPECT_NEAR(rider->alpha, 1, 0.01);
    EXPECT_NEAR(rider->getX(), hero->getX() - 20, 8);
    EXPECT_NEAR(rider->getY(), hero->getY() - 40, 8);
    EXPECT_EQ(attribute(rider, RIDER_BEHAVIOUR, "_Player").asObject().get(), static_cast<fw::Object*>(hero.get()));
    for (const char* off : {"Jumping", "Ducking", "Running"}) EXPECT_FALSE(on(off)) << off;
    EXPECT_EQ(walking("_MaxWalkingSpeed").toFloat(), 10);
    EXPECT_EQ(walking("_WalkRightAnimation").toString(), "Walk Right"); // autorun off: left alone
    // Walking right she is held to 10.
    press("right");
    step(60);
    EXPECT_EQ(hero->getAnimation(), "Walk Right");
    EXPECT_LE(hero->getXVelocity(), 10.001);
}

TEST_F(Obairyon, CopiesHerPosesByItsTable)
{
    play();
    mount();
    for (const char* name : {"Animation Manager", "Walking", "Running", "Jumping", "Falling", "Ducking", "Slowdown"})
        hero->disableBehavior(name);
    struct Case {
        const char* hers;
        const char* its;
    };
    for (const Case& c : {Case{"Walk Left", "Ride Left"}, Case{"Walk Right", "Ride Right"},
                          Case{"Idle Left", "Ride Left Idle"}, Case{"Idle Right", "Ride Right Idle"},
                          Case{"Fall Left", "Ride Left Fall"}, Case{"Fall Right", "Ride Right Fall"},
                          Case{"Push Left", "Ride Left Push"}, Case{"Push Right", "Ride Right Push"},
                          Case{"Jump Right", "Ride Right Push"}}) { // not in the table: unchanged
        hero->setAnimation(c.hers);
        step();
        EXPECT_EQ(rider->getAnimation(), c.its) << c.hers;
    }
}

TEST_F(Obairyon, DiesAtItsEndMarkerAndGivesHerMovementBack)
{
    play();
    mount();
    const int at = now();
    place(hero, 710, 160); // the yokai on her back meets its end marker
    step(2);
    EXPECT_EQ(rider->getAnimation(), "Death");
    EXPECT_TRUE(isTrue(attribute(rider, RIDER_BEHAVIOUR, "_Dead")));
    EXPECT_FALSE(riding());
    for (const char* back : {"Jumping", "Ducking", "Running"}) EXPECT_TRUE(on(back)) << back;
    EXPECT_EQ(walking("_MaxWalkingSpeed").toFloat(), 15);
    EXPECT_EQ(plays(DEFEATED), 0);
    ASSERT_TRUE(stepUntil([&] { return plays(DEFEATED) == 1; }, 60));
    EXPECT_NEAR(now() - at, 50, 2);
    // It no longer follows her, and is gone two seconds after the touch.
    place(hero, 300, 160);
    step(5);
    EXPECT_GT(rider->getX(), 600);
    ASSERT_TRUE(stepUntil([&] { return rider->recycled; }, 200));
    EXPECT_NEAR(now() - at, 200, 2);
}

TEST_F(Obairyon, WithAutorunItSetsTheWalkAnimationsAndLeavesRunningOff)
{
    play({{"Autorun", true}});
    mount();
    step(2);
    EXPECT_EQ(walking("_WalkRightAnimation").toString(), "Walk Right");
    EXPECT_EQ(walking("_WalkLeftAnimation").toString(), "Walk Left");
    place(hero, 710, 160);
    step(2);
    EXPECT_EQ(walking("_WalkRightAnimation").toString(), "Run Right");
    EXPECT_EQ(walking("_WalkLeftAnimation").toString(), "Run Left");
    EXPECT_FALSE(on("Running"));
}

} // namespace game_test
