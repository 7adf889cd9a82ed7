// Field 01's patrol walker, in the harness: it paces between its two turn
// markers on the route before the checkpoint statue, turning at each; a
// player who walks into it is pushed back and cannot get by, and a jump
// takes her over it. (The level's replays jump it by controls.)

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "LevelFixture.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int FIELD_01 = 1, LEFT_MARKER = 59000, WALKER = 59001, RIGHT_MARKER = 59002;
constexpr double GROUND = 216; // the player's y standing on the main ground

class Field01Walker : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        start(FIELD_01);
        walker = actor(WALKER);
        ASSERT_TRUE(walker);
        ASSERT_TRUE(actor(LEFT_MARKER) && actor(RIGHT_MARKER));
    }
    // Stands the player on the ground at x, still.
    void standAt(double x)
    {
        player()->setX(x);
        player()->setY(GROUND);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
    }
    std::shared_ptr<Actor> walker;
};

} // namespace

TEST_F(Field01Walker, PacesBetweenItsMarkersOnTheRoute)
{
    const auto left = actor(LEFT_MARKER), right = actor(RIGHT_MARKER);
    // On the ground of the route, in the main layer, with the markers on either side of it.
    EXPECT_NEAR(walker->getY() + walker->getHeight(), GROUND + player()->getHeight(), 2);
    EXPECT_LT(left->getX(), walker->getX());
    EXPECT_GT(right->getX(), walker->getX() + walker->getWidth());

    standAt(left->getX() - 100); // near enough that the screen's bounds do not turn it
    double lowest = walker->getX(), highest = walker->getX();
    std::set<std::string> turns;
    std::string shown = walker->getAnimation();
    for (int i = 0; i < 1200; ++i) {
        step();
        lowest = std::min(lowest, walker->getX());
        highest = std::max(highest, walker->getX());
        if (walker->getAnimation() != shown) {
            shown = walker->getAnimation();
            // Each turn happens against a marker: "Walk Right" at the left one, "Walk Left" at the right one.
            if (shown == "Walk Right") {
                EXPECT_NEAR(walker->getX(), left->getX() + left->getWidth(), 3);
            }
            if (shown == "Walk Left") {
                EXPECT_NEAR(walker->getX() + walker->getWidth(), right->getX(), 3);
            }
            turns.insert(shown);
        }
    }
    EXPECT_THAT(turns, testing::ElementsAre("Walk Left", "Walk Right")) << "it never turned at both markers";
    // It walked the whole stretch between them, and no further.
    EXPECT_NEAR(lowest, left->getX() + left->getWidth(), 3);
    EXPECT_NEAR(highest + walker->getWidth(), right->getX(), 3);
    complaintsFree();
}

TEST_F(Field01Walker, WalkingIntoItPushesHerBackAndAJumpTakesHerOver)
{
    standAt(actor(LEFT_MARKER)->getX() - 60);
    press("right");
    double furthest = player()->getX();
    bool pushedBack = false;
    for (int i = 0; i < 600; ++i) {
        const double before = player()->getX();
        step();
        furthest = std::max(furthest, player()->getX());
        if (player()->getX() < before - 0.1) pushedBack = true;
        ASSERT_LT(player()->getX(), walker->getX()) << "she walked through it at step " << i;
    }
    EXPECT_TRUE(pushedBack) << "walking right into it never moved her back";

    // Still held against it: a jump carries her over to its far side.
    press("action1");
    step(20);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return isTrue(value(player(), "On Ground?")) && player()->getY() > GROUND - 2; }, 200));
    EXPECT_GT(player()->getX(), walker->getX() + walker->getWidth()) << "the jump did not clear it";
    EXPECT_NE(player()->getAnimation(), "Death");
    complaintsFree();
}

} // namespace game_test

namespace game_test {

// The figure standing on the first stretch (the licker behind her start)
// lets her by: walking right she comes up against the step itself, walking
// left against the wall.
TEST_F(Field01Walker, TheFiguresOnTheFirstStretchLetHerWalkBy)
{
    const auto her = player();
    const auto licker = actor(59004);
    ASSERT_TRUE(licker);
    const struct {
        const char* control;
        double from, reaches; // her left edge: put at, then past which she gets
    } walks[] = {
        {"right", 100, 352 - 2 - her->getWidth()}, // the foot of the slope up to the step, at x 352
        {"left", 300, 32 + 2},                     // the wall's face at x 32
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(w.control);
        standAt(w.from);
        step(5);
        press(w.control);
        step(250);
        release(w.control);
        if (std::string(w.control) == "right") {
            EXPECT_GE(her->getX(), w.reaches) << "stopped at " << her->getX();
        } else {
            EXPECT_LE(her->getX(), w.reaches) << "stopped at " << her->getX() << " (the licker at " << licker->getX() << ")";
        }
        EXPECT_NEAR(licker->getY() + licker->getHeight(), 256, 2) << "the licker stands on the ground";
    }
}

} // namespace game_test
