// The walking, floating and talking scripts of the non-player characters in
// the talker level (3704): the walkers (20: turns at walls, 21: also on its
// bottom, 22: patrols by marker and screen), the floater (23) and the
// villagers looping their frames (30: "Happy", 31: "Read" and "Speak",
// 32: "Talk" then "Stand", 33: talks, attacks and runs off).

#include <algorithm>
#include <functional>

#include "MoverFixture.h"
#include "engine/behavior/Script.h"

using brisane::Actor;

namespace game_test {

namespace {
constexpr int WALKER = 20, BOTTOM_WALKER = 21, PATROL = 22, FLOATER = 23, HAPPY = 30, READER = 31, TALKER = 32,
              BRAWLER = 33;
} // namespace

class NpcScripts : public MoverFixture {
protected:
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(TALKER_LEVEL);
    }
    // The view held at the villagers, whatever the player does.
    void lookAt(double x)
    {
        brisane::Script::disableBehaviorForScene("Stand-in Camera");
        player()->disableBehavior("Camera Follow Player");
        engine().moveCamera(x, 110);
    }
    // After the first pass, the frames run from `first` up to before `last` and jump back.
    static void expectLoop(const std::vector<int>& shown, int first, int last)
    {
        const auto loop = std::adjacent_find(shown.begin(), shown.end(), std::greater<int>());
        ASSERT_NE(loop, shown.end());
        EXPECT_EQ(*loop, last - 1);
        EXPECT_EQ(*(loop + 1), first);
        EXPECT_EQ(*std::min_element(loop + 1, shown.end()), first);
        EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), last - 1);
    }
    // The frames shown over n steps.
    std::vector<int> frames(const std::shared_ptr<Actor>& a, int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            step();
            out.push_back(a->getCurrentFrame());
        }
        return out;
    }
};

TEST_F(NpcScripts, VillagersLoopTheLaterFramesOfTheirAnimations)
{
    lookAt(1380);
    const auto happy = actor(HAPPY), reader = actor(READER);
    happy->setAnimation("Happy"); // from its idle look
    // The last frame of a loop is turned into its first in the step it shows,
    // so a step never ends on it.
    expectLoop(frames(happy, 600), 14, 18);
    for (const char* animation : {"Read", "Speak"}) {
        SCOPED_TRACE(animation);
        reader->setAnimation(animation);
        expectLoop(frames(reader, 400), 2, 11);
    }
}

TEST_F(NpcScripts, TalkerStandsAtTheEndOfItsTalk)
{
    lookAt(1380);
    const auto talker = actor(TALKER);
    EXPECT_EQ(talker->getAnimation(), "Talk");
    ASSERT_TRUE(stepUntil([&] { return talker->getAnimation() == "Stand"; }, 200));
    EXPECT_GE(now(), 120); // not before its frame 12
}

TEST_F(NpcScripts, BrawlerTalksAttacksAndRunsOff)
{
    lookAt(1380);
    const auto brawler = actor(BRAWLER); // Onibaba (1319), who waits in "Idle Right"
    brawler->setAnimation("Talk Right");
    ASSERT_TRUE(stepUntil([&] { return brawler->getAnimation() == "Idle Right"; }, 250));
    brawler->setAnimation("Attack Right");
    ASSERT_TRUE(stepUntil([&] { return brawler->getAnimation() == "Run Right"; }, 50));
    EXPECT_EQ(brawler->getXVelocity(), 30); // in the step of the switch
}

TEST_F(NpcScripts, WalkersWalkByTheirAnimationAndStopFallingOnceCollected)
{
    lookAt(700);
    const auto walker = actor(WALKER);
    walker->setAnimation("Walk Left");
    step();
    EXPECT_EQ(walker->getXVelocity(), 12); // "Walk Left" goes towards larger x
    walker->setAnimation("Walk Right");
    step();
    EXPECT_EQ(walker->getXVelocity(), -12);
    walker->setAnimation("Collected");
    step();
    EXPECT_TRUE(walker->ignoreGravity);
    walker->setAnimation("Walk Left"); // it keeps ignoring gravity
    step();
    EXPECT_TRUE(walker->ignoreGravity);
}

TEST_F(NpcScripts, WalkersTurnAtWallSidesButNotOnTheFloor)
{
    struct Case {
        double x;          // against the inner wall's right side, or the right wall's left side
        const char* after; // touched on its left it shows "Walk Right", on its right "Walk Left"
    };
    for (int id : {WALKER, BOTTOM_WALKER}) {
        const auto w = actor(id);
        for (const Case& c : {Case{511, "Walk Right"}, Case{1545, "Walk Left"}}) {
            lookAt(c.x);
            place(w, c.x, 176);
            w->setAnimation("Still");
            step(3);
            EXPECT_EQ(w->getAnimation(), c.after) << id;
        }
        // Standing on the floor only: a contact on its bottom turns neither.
        lookAt(700);
        place(w, 700, 170);
        w->setAnimation("Still");
        step(10);
        EXPECT_EQ(w->getAnimation(), "Still") << id;
    }
}

TEST_F(NpcScripts, PatrolTurnsAtItsMarkerAndAtTheBounds)
{
    const auto patrol = actor(PATROL);
    lookAt(1000);
    patrol->setAnimation("Walk Right");
    step();
    EXPECT_EQ(patrol->getXVelocity(), 5);
    ASSERT_TRUE(stepUntil([&] { return patrol->getAnimation() == "Walk Left"; }, 3000)); // the marker at 1200
    EXPECT_GT(patrol->getX(), 1100);
    // Beyond 480 right of the screen's left edge: back left; beyond 80 left of it: back right.
    place(patrol, 1300, 168); // the screen starts at 800
    patrol->setAnimation("Walk Right");
    step();
    EXPECT_EQ(patrol->getAnimation(), "Walk Left");
    place(patrol, 700, 168);
    patrol->setAnimation("Walk Left");
    step();
    EXPECT_EQ(patrol->getAnimation(), "Walk Right");
}

TEST_F(NpcScripts, FloaterBobsDownAndUpEachSecond)
{
    lookAt(1000);
    const auto floater = actor(FLOATER);
    std::vector<double> vy;
    for (int i = 0; i < 300; ++i) {
        step();
        vy.push_back(floater->getYVelocity());
    }
    EXPECT_TRUE(std::count(vy.begin(), vy.end(), 0.5) > 50);
    EXPECT_TRUE(std::count(vy.begin(), vy.end(), -0.5) > 50);
    // Not floating left: the pushes stop changing it.
    floater->setAnimation("Still");
    floater->setYVelocity(0.5);
    step(200);
    EXPECT_EQ(floater->getYVelocity(), -0.5); // the rise timer, once started, goes on
}

} // namespace game_test
